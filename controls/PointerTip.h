#pragma once

#include <QBasicTimer>
#include <QSize>
#include <QString>
#include <QWidget>

// A tooltip that follows the pointer. Unlike the toolkit's tooltip it does not
// lay its text out again on every move: the caller gives the size once for a
// kind of text (see sizeFor), and a move only stores the text, moves the
// window and asks for a repaint.
//
// Screen readers find it as a tool tip whose name is its text. The name takes
// the text it shows on, then follows it only once the pointer has rested for
// the toolkit's tooltip delay, so a reader is not made to speak every value
// the pointer crosses.
class PointerTip : public QWidget
{
    Q_OBJECT

public:
    explicit PointerTip(QWidget *parent = nullptr);

    // The size that holds `text` (give the widest text of its kind), and the
    // side widget under it where one is shown.
    QSize sizeFor(const QString &text) const;

    // Shows `text` at `size` beside the pointer at `globalPos`. A screen
    // reader is given `spoken` where it says more than the text.
    void showAt(QPoint globalPos, const QString &text, QSize size, const QString &spoken = {});

    // A widget drawn under the text (a chart), made a child of the tip;
    // hidden, it takes no room.
    void setSide(QWidget *side);
    // Whether lines longer than the shown side widget wrap at its width, so that one long
    // sentence does not widen the tip to an empty band beside the side and the short lines.
    void setWrapAtSide(bool wrap);

    QString text() const { return m_text; }
    // What screen readers are given as its name.
    QString spokenText() const { return m_spoken; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int margin() const;
    // The text's width where it wraps (the side's), or 0.
    int wrapWidth() const;
    static int textFlags();

    QString m_text;
    QString m_toSpeak; // what the name is to follow: the text, or more
    QString m_spoken;
    QWidget *m_side = nullptr;
    bool m_wrapAtSide = false;
    QBasicTimer m_rest; // runs while the spoken text lags behind the shown one
};
