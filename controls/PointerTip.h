#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

// A tooltip that follows the pointer. Unlike the toolkit's tooltip it does not
// lay its text out again on every move: the caller gives the size once for a
// kind of text (see sizeFor), and a move only stores the text, moves the
// window and asks for a repaint.
class PointerTip : public QWidget
{
    Q_OBJECT

public:
    explicit PointerTip(QWidget *parent = nullptr);

    // The size that holds `text` (give the widest text of its kind).
    QSize sizeFor(const QString &text) const;

    // Shows `text` at `size` beside the pointer at `globalPos`.
    void showAt(QPoint globalPos, const QString &text, QSize size);

    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int margin() const;

    QString m_text;
};
