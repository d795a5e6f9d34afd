#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <vector>

// Pointing with the keyboard, on the area's pictures and in a large view: the
// menu entry, its key, and what a screen reader is told along the way.
class PointingTexts
{
    Q_DECLARE_TR_FUNCTIONS(PointingTexts)

public:
    // "Señalar con el teclado", on P: p for píxel in each of the program's
    // languages, and a key no control of the window nor of a large view takes.
    static QString entry();
    static QKeySequence key() { return QKeySequence(Qt::Key_P); }

    // On starting: which keys do what. `otherPictures`: Tab goes to another picture.
    static QString started(bool otherPictures);
    // On each pixel: where it is, then what the probe says of it.
    static QString at(QPoint pixel, const QString &probe);
    // After Return: the signature pinned, or why none was. Empty where the
    // refusal of a sixth is told already (the area's notice).
    static QString pinned(const std::vector<QPoint> &before, const std::vector<QPoint> &after,
                          QPoint pixel);
    static QString ended();
};
