#include "PassingNotice.h"

#include "ReadAsAlert.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QTimerEvent>
#include <QToolTip>
#include <algorithm>

namespace
{

// A slow reader's pace (about 150 words a minute), with time to notice the
// note first; never so short that it flickers, never so long that it stays
// over the pictures when nobody acts.
constexpr int kNoticeMs = 2000;
constexpr int kPerWordMs = 400;
constexpr int kShortestMs = 5000;
constexpr int kLongestMs = 30000;

// Room from the edges of the part it is drawn over.
constexpr int kInset = 6;

} // namespace

PassingNotice::PassingNotice(QWidget *over) : QWidget(over)
{
    setFocusPolicy(Qt::NoFocus);
    // A click on it reaches the control under it, and ends the notice.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    readAsAlert<PassingNotice>();
}

int PassingNotice::readingTimeMs(const QString &text)
{
    const auto words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return std::clamp(kNoticeMs + kPerWordMs * int(words.size()), kShortestMs, kLongestMs);
}

// File names are long words of underscores ("LC08_L1TP_…_MTL.txt"): a break
// allowed after each underscore wraps them within the notice rather than cut them.
QString PassingNotice::shownText() const
{
    QString shown = m_text;
    return shown.replace(QLatin1Char('_'), QStringLiteral("_\u200B"));
}

int PassingNotice::margin() const
{
    return 4 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
}

void PassingNotice::showText(const QString &text)
{
    m_text = text;
    // The desktop's tooltip colours as they are now: a pair meant to be read
    // together over any window, light or dark.
    setPalette(QToolTip::palette());
    place();
    raise();
    update();
    show();
    qApp->installEventFilter(this);
    m_reading.start(readingTimeMs(text), this);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Along the lower edge of its room, as wide as its lines need, wrapped within it.
void PassingNotice::place()
{
    const QRect whole = parentWidget()->rect();
    const QRect room =
        (m_room.isValid() ? m_room & whole : whole).adjusted(kInset, kInset, -kInset, -kInset);
    const int textRoom = room.width() - 2 * margin();
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, textRoom, 0),
                                                    Qt::AlignLeft | Qt::TextWordWrap, shownText());
    const QSize size(std::min(room.width(), bounds.width() + 2 * margin()),
                     std::min(room.height(), bounds.height() + 2 * margin()));
    setGeometry(QRect(
        QPoint(room.center().x() - size.width() / 2, room.bottom() + 1 - size.height()), size));
}

void PassingNotice::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_reading.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    hide();
}

void PassingNotice::hideEvent(QHideEvent *event)
{
    m_reading.stop();
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

// The next click or key in its window ends it; the event goes on to where it was going.
bool PassingNotice::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->window() == window())
            hide();
        break;
    default:
        break;
    }
    return false;
}

void PassingNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelTipLabel, &frame, &painter, this);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(rect().adjusted(margin(), margin(), -margin(), -margin()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shownText());
}
