#pragma once

#include <QString>
#include <QWidget>

// A line for screen readers only: an alert they hear each time it is given a
// text, drawn nowhere and never taking the keyboard focus nor a click. What
// the eye already has on screen (the probe's tip, the cross) the ear gets here.
class SpokenLine : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenLine(QWidget *parent);

    // Says `text`, even the same text again (a step back onto the same pixel).
    void say(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};
