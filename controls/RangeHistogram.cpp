#include "RangeHistogram.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

namespace
{

constexpr int kMargin = 3;    // room around the plot for the focus frame
constexpr int kGrip = 7;      // the height of a handle's grip under the plot
constexpr int kReach = 6;     // how near a press must be to take a handle
constexpr double kStep = 100; // arrows: a hundredth of the span
constexpr double kPage = 10;  // Page Up and Page Down: a tenth

// In the locale's decimals, whole digits not grouped, as the probe writes values.
QString valueText(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// A slider of two ends: named by the range it marks, its value the end the
// keys move.
class RangeHistogramAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit RangeHistogramAccessible(RangeHistogram *histogram)
        : QAccessibleWidget(histogram, QAccessible::Slider)
    {
    }

    RangeHistogram *histogram() const { return static_cast<RangeHistogram *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return histogram()->rangeText();
        case QAccessible::Value:
            return valueText(currentValue().toDouble(), histogram()->decimals());
        case QAccessible::Description:
            return histogram()->selectedHandle() == RangeHistogram::Low
                       ? RangeHistogram::tr("Extremo inferior seleccionado")
                       : RangeHistogram::tr("Extremo superior seleccionado");
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QVariant currentValue() const override
    {
        const RangeHistogram *h = histogram();
        return h->selectedHandle() == RangeHistogram::Low ? h->low() : h->high();
    }
    void setCurrentValue(const QVariant &value) override
    {
        RangeHistogram *h = histogram();
        const double v = value.toDouble();
        if (h->selectedHandle() == RangeHistogram::Low)
            h->setRange(v, h->high());
        else
            h->setRange(h->low(), v);
        emit h->rangeMoved(h->low(), h->high());
    }
    QVariant maximumValue() const override { return histogram()->to(); }
    QVariant minimumValue() const override { return histogram()->from(); }
    QVariant minimumStepSize() const override
    {
        return (histogram()->to() - histogram()->from()) / kStep;
    }
};

QAccessibleInterface *rangeHistogramInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("RangeHistogram") && object && object->isWidgetType())
        return new RangeHistogramAccessible(static_cast<RangeHistogram *>(object));
    return nullptr;
}

} // namespace

RangeHistogram::RangeHistogram(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_barColour = palette().color(QPalette::Text);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(rangeHistogramInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void RangeHistogram::setCounts(std::vector<quint64> counts, double from, double to)
{
    m_counts = std::move(counts);
    m_from = from;
    m_to = to > from ? to : from + 1;
    setRange(m_low, m_high);
    update();
}

void RangeHistogram::setRange(double low, double high)
{
    low = std::clamp(low, m_from, m_to);
    high = std::clamp(high, m_from, m_to);
    if (low > high)
        std::swap(low, high);
    if (low == m_low && high == m_high)
        return;
    m_low = low;
    m_high = high;
    rangeChanged();
}

void RangeHistogram::setBandName(const QString &name)
{
    m_bandName = name;
    rangeChanged();
}

void RangeHistogram::setDecimals(int decimals)
{
    m_decimals = decimals;
    rangeChanged();
}

void RangeHistogram::setBarColour(const QColor &colour)
{
    m_barColour = colour;
    update();
}

void RangeHistogram::selectHandle(Handle handle)
{
    if (handle == m_selected)
        return;
    m_selected = handle;
    update();
    tellAccessibility(true);
}

QString RangeHistogram::rangeText() const
{
    return tr("%1: de %2 a %3")
        .arg(m_bandName, valueText(m_low, m_decimals), valueText(m_high, m_decimals));
}

QRect RangeHistogram::plotRect() const
{
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin - kGrip);
}

int RangeHistogram::xOf(double value) const
{
    const QRect plot = plotRect();
    return plot.left() + int(std::lround((value - m_from) / (m_to - m_from) * (plot.width() - 1)));
}

double RangeHistogram::valueAt(int x) const
{
    const QRect plot = plotRect();
    const double fraction = double(x - plot.left()) / std::max(1, plot.width() - 1);
    return m_from + std::clamp(fraction, 0.0, 1.0) * (m_to - m_from);
}

QSize RangeHistogram::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 18, line * 5};
}

QSize RangeHistogram::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 8, line * 3};
}

void RangeHistogram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect plot = plotRect();
    painter.fillRect(plot, palette().base());

    // Bars by the square root of their counts: a cover of a few pixels
    // still shows beside the scene's commonest values.
    const quint64 most = m_counts.empty() ? 0 : *std::max_element(m_counts.begin(), m_counts.end());
    if (most > 0) {
        const double scale = plot.height() / std::sqrt(double(most));
        const int n = int(m_counts.size());
        for (int i = 0; i < n; ++i) {
            const int left = plot.left() + i * plot.width() / n;
            const int right = plot.left() + (i + 1) * plot.width() / n;
            const int height =
                int(std::lround(std::sqrt(double(m_counts[std::size_t(i)])) * scale));
            if (height > 0)
                painter.fillRect(
                    QRect(left, plot.bottom() - height + 1, std::max(1, right - left), height),
                    m_barColour);
        }
    }

    // Outside the range the values are clipped: veiled.
    QColor veil = palette().color(QPalette::Window);
    veil.setAlpha(170);
    const int lowX = xOf(m_low), highX = xOf(m_high);
    painter.fillRect(QRect(QPoint(plot.left(), plot.top()), QPoint(lowX - 1, plot.bottom())), veil);
    painter.fillRect(QRect(QPoint(highX + 1, plot.top()), QPoint(plot.right(), plot.bottom())),
                     veil);

    const QColor ink = palette().color(QPalette::WindowText);
    const QColor chosen = palette().color(QPalette::Highlight);
    for (Handle handle : {Low, High}) {
        const int x = handle == Low ? lowX : highX;
        const bool selected = handle == m_selected && hasFocus();
        painter.setPen(QPen(selected ? chosen : ink, selected ? 3 : 2));
        painter.drawLine(x, plot.top(), x, plot.bottom());
        QPainterPath grip;
        grip.moveTo(x, plot.bottom() + 1);
        grip.lineTo(x - kGrip, plot.bottom() + 1 + kGrip);
        grip.lineTo(x + kGrip, plot.bottom() + 1 + kGrip);
        grip.closeSubpath();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(grip, selected ? chosen : ink);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(plot.adjusted(0, 0, -1, -1));

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void RangeHistogram::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int x = int(event->position().x());
    const int toLow = std::abs(x - xOf(m_low)), toHigh = std::abs(x - xOf(m_high));
    // The nearer handle; where they meet, the one on the side pressed.
    Handle handle = toLow < toHigh ? Low : toHigh < toLow ? High : x < xOf(m_low) ? Low : High;
    selectHandle(handle);
    m_dragging = true;
    if (std::min(toLow, toHigh) > kReach) // a press away from both: that end jumps there
        moveSelected(valueAt(x));
}

void RangeHistogram::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        moveSelected(valueAt(int(event->position().x())));
}

void RangeHistogram::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void RangeHistogram::keyPressEvent(QKeyEvent *event)
{
    const double span = m_to - m_from;
    const double at = m_selected == Low ? m_low : m_high;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        moveSelected(at - span / kStep);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        moveSelected(at + span / kStep);
        break;
    case Qt::Key_PageDown:
        moveSelected(at - span / kPage);
        break;
    case Qt::Key_PageUp:
        moveSelected(at + span / kPage);
        break;
    case Qt::Key_Home:
        moveSelected(m_from);
        break;
    case Qt::Key_End:
        moveSelected(m_to);
        break;
    case Qt::Key_Space:
        selectHandle(m_selected == Low ? High : Low);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool RangeHistogram::focusNextPrevChild(bool next)
{
    // Tab goes through both handles before it leaves.
    if (next && m_selected == Low) {
        selectHandle(High);
        return true;
    }
    if (!next && m_selected == High) {
        selectHandle(Low);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void RangeHistogram::focusInEvent(QFocusEvent *event)
{
    // Coming back with Shift+Tab lands on the high handle, as going on
    // with Tab leaves from it.
    if (event->reason() == Qt::TabFocusReason)
        selectHandle(Low);
    else if (event->reason() == Qt::BacktabFocusReason)
        selectHandle(High);
    update();
    QWidget::focusInEvent(event);
}

void RangeHistogram::focusOutEvent(QFocusEvent *event)
{
    m_dragging = false;
    update();
    QWidget::focusOutEvent(event);
}

void RangeHistogram::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)
        tellAccessibility(false);
    QWidget::changeEvent(event);
}

void RangeHistogram::moveSelected(double value)
{
    value = std::clamp(value, m_from, m_to);
    // An end does not pass the other: it stops where the other is.
    if (m_selected == Low)
        value = std::min(value, m_high);
    else
        value = std::max(value, m_low);
    const double before = m_selected == Low ? m_low : m_high;
    if (value == before)
        return;
    (m_selected == Low ? m_low : m_high) = value;
    rangeChanged();
    emit rangeMoved(m_low, m_high);
}

void RangeHistogram::rangeChanged()
{
    update();
    tellAccessibility(true);
}

void RangeHistogram::tellAccessibility(bool valueChanged)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (valueChanged) {
        QAccessibleValueChangeEvent value(this, m_selected == Low ? m_low : m_high);
        QAccessible::updateAccessibility(&value);
    }
}
