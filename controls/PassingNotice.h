#pragma once

#include <QBasicTimer>
#include <QString>
#include <QWidget>

// A short note drawn over the lower edge of a part of a window, for what the
// student should know but need not answer: it is a child of that part, not a
// window of its own, never takes the keyboard focus nor the clicks under it,
// and goes by itself after a time to read it or at the next click or key in
// the window. Screen readers hear it as an alert.
class PassingNotice : public QWidget
{
    Q_OBJECT

public:
    // Shown over `over`, which parents it.
    explicit PassingNotice(QWidget *over);

    // The part of its parent it may cover, in the parent's coordinates; the
    // whole parent where not set. It sits along the lower edge of it.
    void setRoom(const QRect &room) { m_room = room; }

    // Shows `text` (lines apart by '\n'), replacing any text it showed.
    void showText(const QString &text);
    QString text() const { return m_text; }

    // How long a text stays up if nothing is done meanwhile: time to read it
    // at a slow pace, within a floor and a ceiling.
    static int readingTimeMs(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int margin() const;
    QString shownText() const;
    void place();

    QString m_text;
    QRect m_room;
    QBasicTimer m_reading;
};
