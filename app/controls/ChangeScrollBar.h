#pragma once

#include <QScrollBar>

// A horizontal scroll bar that raises Change after its value changes, also
// inside a setValue() from code, but not while the thumb is being dragged:
// the change comes when the thumb is released.
class ChangeScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ChangeScrollBar(QWidget *parent = nullptr);

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
