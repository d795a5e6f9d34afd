#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>

class QFont;
class QPainter;

// A picture pixel marked with a small number in a colour, as the pinned
// signatures are on every picture that shows their scene.
struct NumberedMark {
    QPoint pixel;
    int number;
    QColor colour;
    bool operator==(const NumberedMark &) const = default;
};

// The pixel ringed, the number to its upper right, each in the mark's colour
// edged in black, so that it shows on sea and cloud alike. `size` scales the
// ring and its distance from the number; the font gives the number's size.
void drawNumberedMark(QPainter &painter, QPointF centre, const NumberedMark &mark,
                      const QFont &font, qreal size = 1);
