#pragma once

#include <QScrollBar>

// A horizontal scroll bar that raises Change after its value changes, also
// inside a setValue() from code, but not while the thumb is being dragged:
// the change comes when the thumb is released. It moves only in its two
// steps: 1 for an arrow, a key or a wheel notch, 16 for a click in the track
// with any button. With the keyboard focus it draws the style's focus frame,
// which many styles leave out on scroll bars.
class ChangeScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ChangeScrollBar(QWidget *parent = nullptr);

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_wheelRemainder = 0; // eighths of a degree short of a whole notch
};
