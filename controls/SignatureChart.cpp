#include "SignatureChart.h"

#include "LegibleGrey.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// The plot's own size in logical pixels, big enough to tell neighbouring
// bands apart, small enough to sit beside the probe's text.
constexpr int kPlotWidth = 240;
constexpr int kPlotHeight = 120;
constexpr int kLabelRows = 3;    // band labels step down a row where they would touch
constexpr int kSwatch = 20;      // a legend entry's line, long enough to show its dash
constexpr double kMinSpan = 0.2; // µm: a chart of one band still has an axis

// A tick step of 1, 2, 2.5 or 5 times a power of ten that cuts `span` in at most five.
double niceStep(double span)
{
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= raw * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

// Decimals that write every multiple of `step` exactly (0.25 needs two).
int decimalsOf(double step)
{
    int decimals = 0;
    while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) -
                                    std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return decimals;
}

// Reference curves are told apart by their dash as much as by their colour:
// on a projector, or to a pupil who does not see colours well, hues of the
// pale covers (snow, cloud, town) run together. In units of the pen's width.
const std::array<QList<qreal>, 10> kReferenceDashes{{
    {5, 3},
    {1.5, 2},
    {6, 2, 1.5, 2},
    {10, 3},
    {3, 3},
    {8, 2, 1.5, 2, 1.5, 2},
    {4, 1.5},
    {1, 3.5},
    {12, 2, 3, 2},
    {2.5, 4.5},
}};

QPen referencePen(QColor colour, std::size_t index)
{
    colour.setAlpha(220);
    QPen pen(colour, 1.4);
    pen.setDashPattern(kReferenceDashes[index % kReferenceDashes.size()]);
    return pen;
}

} // namespace

SignatureChart::SignatureChart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SignatureChart::setLive(std::vector<Point> points, std::vector<Mark> marks)
{
    m_live = std::move(points);
    m_marks = std::move(marks);
    update();
}

void SignatureChart::setPinned(std::vector<Curve> curves)
{
    m_pinned = std::move(curves);
    update();
}

void SignatureChart::setReferences(std::vector<Curve> curves, const QString &note)
{
    m_references = std::move(curves);
    m_note = note;
    updateGeometry();
    update();
}

void SignatureChart::setAxisTitle(const QString &title)
{
    m_axisTitle = title;
    update();
}

void SignatureChart::setRange(std::optional<std::pair<double, double>> range)
{
    m_range = range;
    update();
}

void SignatureChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

// A curve's colour as drawn on the tip's background: dark blues on a dark
// desktop's tips are lightened until they stand out.
QColor SignatureChart::onBackground(QColor colour) const
{
    return standingOut(colour, palette().color(QPalette::ToolTipBase));
}

double SignatureChart::Scale::xFraction(double centre) const
{
    if (knots.size() < 2)
        return (centre - xMin) / (xMax - xMin);
    // Between the two knots around it; past either end, the end interval's slope.
    std::size_t i = 1;
    while (i + 1 < knots.size() && centre > knots[i].first)
        ++i;
    const auto &[c0, f0] = knots[i - 1];
    const auto &[c1, f1] = knots[i];
    return f0 + (centre - c0) / (c1 - c0) * (f1 - f0);
}

SignatureChart::Scale SignatureChart::scale() const
{
    Scale s;
    double xMin = 1e9, xMax = -1e9, yMin = 0, yMax = 0;
    bool any = false;
    auto take = [&](const std::vector<Point> &points) {
        for (const Point &p : points) {
            xMin = std::min(xMin, p.centre);
            xMax = std::max(xMax, p.centre);
            yMin = std::min(yMin, p.value);
            yMax = std::max(yMax, p.value);
            any = true;
        }
    };
    take(m_live);
    for (const Curve &c : m_pinned)
        take(c.points);
    for (const Curve &c : m_references)
        take(c.points);
    if (m_range) {
        yMin = std::min(yMin, m_range->first);
        yMax = std::max(yMax, m_range->second);
    }
    if (!any)
        return s;
    if (xMax - xMin < kMinSpan) {
        const double middle = (xMin + xMax) / 2;
        xMin = middle - kMinSpan / 2;
        xMax = middle + kMinSpan / 2;
    }
    const double pad = (xMax - xMin) * 0.04; // the end points' rings stay inside
    s.xMin = xMin - pad;
    s.xMax = xMax + pad;
    if (yMax <= yMin)
        yMax = yMin + 1;
    // A surface reflectance a hair below zero (-0.007, the product's own) is
    // drawn just under the axis rather than taking the axis a whole step down.
    if (yMin < 0 && yMin >= -0.04 * (yMax - yMin))
        yMin = 0;
    s.step = niceStep(yMax - yMin);
    s.yMin = std::floor(yMin / s.step + 1e-9) * s.step;
    s.yMax = std::ceil(yMax / s.step - 1e-9) * s.step;
    // A range the values keep within is the axis itself (0 to 255 for 8-bit
    // values, not 0 to 300).
    if (m_range && yMax <= m_range->second)
        s.yMax = m_range->second;
    spreadBands(s);
    return s;
}

// Sentinel-2's bands 4 to 9 lie within 0.3 µm: drawn in proportion, their
// labels would sit on one another. Each gap between neighbouring bands gets
// at least half the widest label, the rest of the width goes in proportion
// to wavelength, so that two rows of labels never touch; where the bands are
// far enough apart this is the proportional axis itself.
void SignatureChart::spreadBands(Scale &s) const
{
    // Every curve has a point per band: each band's label is measured once,
    // not once a curve, as the chart is laid out on every pointer move.
    std::vector<std::pair<double, QString>> labelled; // centre, label
    auto take = [&](const std::vector<Point> &points) {
        for (const Point &p : points)
            labelled.emplace_back(p.centre, p.label);
    };
    take(m_live);
    for (const Curve &c : m_pinned)
        take(c.points);
    for (const Curve &c : m_references)
        take(c.points);
    std::sort(labelled.begin(), labelled.end());
    labelled.erase(std::unique(labelled.begin(), labelled.end()), labelled.end());
    const QFontMetrics fm = fontMetrics();
    std::vector<std::pair<double, double>> unique; // centre, widest label there
    for (const auto &[centre, label] : labelled) {
        const double width = fm.horizontalAdvance(label);
        if (!unique.empty() && centre - unique.back().first < 1e-9)
            unique.back().second = std::max(unique.back().second, width);
        else
            unique.emplace_back(centre, width);
    }
    if (unique.size() < 3)
        return;
    double widest = 0;
    for (const auto &band : unique)
        widest = std::max(widest, band.second);
    const double gap = widest / 2 + 1.5;
    const double width = kPlotWidth;
    const double inner = width / 1.08; // first to last band, as the proportional axis
    std::vector<double> spans;
    for (std::size_t i = 1; i < unique.size(); ++i)
        spans.push_back(unique[i].first - unique[i - 1].first);
    auto total = [&](double perMicron) {
        double sum = 0;
        for (const double span : spans)
            sum += std::max(gap, perMicron * span);
        return sum;
    };
    std::vector<double> steps;
    if (total(0) >= inner) {
        steps.assign(spans.size(), inner / double(spans.size())); // evenly, as close as it gets
    } else {
        double low = 0, high = inner / *std::min_element(spans.begin(), spans.end());
        for (int i = 0; i < 60; ++i) {
            const double middle = (low + high) / 2;
            (total(middle) < inner ? low : high) = middle;
        }
        for (const double span : spans)
            steps.push_back(std::max(gap, high * span));
        bool spread = false;
        for (std::size_t i = 0; i < spans.size(); ++i)
            spread = spread || steps[i] > high * spans[i] + 1e-6;
        if (!spread)
            return; // nothing crowded: the proportional axis
    }
    const double padding = (width - inner) / 2;
    double at = padding;
    s.knots.emplace_back(unique.front().first, at / width);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        at += steps[i];
        s.knots.emplace_back(unique[i + 1].first, at / width);
    }
    // The wavelengths at the plot's two edges, for the ticks.
    const double firstSlope = steps.front() / spans.front();
    const double lastSlope = steps.back() / spans.back();
    s.xMin = unique.front().first - padding / firstSlope;
    s.xMax = unique.back().first + padding / lastSlope;
}

std::pair<double, double> SignatureChart::valueAxis() const
{
    const Scale s = scale();
    return {s.yMin, s.yMax};
}

QRect SignatureChart::plotRect() const
{
    const QFontMetrics fm = fontMetrics();
    const int margin = fm.height() / 2;
    // The rotated title, then the widest tick label a scale can give.
    const int left = margin + fm.height() + fm.horizontalAdvance(QStringLiteral("-88888")) + 4;
    return {left, margin, kPlotWidth, kPlotHeight};
}

int SignatureChart::legendHeight(int width) const
{
    if (m_references.empty())
        return 0;
    const QFontMetrics fm = fontMetrics();
    const int margin = fm.height() / 2;
    int x = margin, rows = 1;
    for (const Curve &c : m_references) {
        const int entry = kSwatch + 4 + fm.horizontalAdvance(c.name) + margin;
        if (x + entry > width && x > margin) {
            ++rows;
            x = margin;
        }
        x += entry;
    }
    if (!m_note.isEmpty())
        ++rows;
    return rows * fm.height() + margin / 2;
}

QSize SignatureChart::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const QRect plot = plotRect();
    // Room right of the plot for a pinned curve's number and the unit.
    const int width = plot.right() + 1 + 6 +
                      std::max(fm.horizontalAdvance(QStringLiteral("88")),
                               fm.horizontalAdvance(QStringLiteral("µm")));
    const int height = plot.bottom() + 1 + 4 + (kLabelRows + 1) * fm.height();
    return {width, height + legendHeight(width)};
}

QPointF SignatureChart::position(double centre, double value) const
{
    return positionOn(scale(), centre, value);
}

QPointF SignatureChart::positionOn(const Scale &s, double centre, double value) const
{
    const QRect plot = plotRect();
    return {plot.left() + s.xFraction(centre) * plot.width(),
            plot.bottom() + 1 - (value - s.yMin) / (s.yMax - s.yMin) * plot.height()};
}

std::vector<QRectF> SignatureChart::pinnedNumberRects() const
{
    // Pins often end on nearly the same value (two sea pixels, two fields): each number stays
    // beside its point where it can and is pushed down, or up near the bottom, just enough not
    // to touch the next, all within the plot's height.
    const QFontMetrics fm = fontMetrics();
    const QRect plot = plotRect();
    const qreal height = fm.height();
    std::vector<QRectF> rects(m_pinned.size());
    std::vector<std::size_t> order;
    const Scale s = scale();
    for (std::size_t i = 0; i < m_pinned.size(); ++i) {
        if (m_pinned[i].points.empty())
            continue;
        const Point &last = m_pinned[i].points.back();
        const QPointF end = positionOn(s, last.centre, last.value);
        rects[i] = QRectF(end.x() + 4, end.y() - height / 2, fm.horizontalAdvance(m_pinned[i].name),
                          height);
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return rects[a].top() < rects[b].top(); });
    const qreal top = plot.top() - height / 2;
    const qreal bottom = plot.bottom() + 1 + height / 2;
    // Down from the top, each below the one above; then up from the bottom the same way.
    qreal floor = top;
    for (std::size_t i : order) {
        rects[i].moveTop(std::max(rects[i].top(), floor));
        floor = rects[i].bottom();
    }
    qreal ceiling = bottom;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        rects[*it].moveBottom(std::min(rects[*it].bottom(), ceiling));
        ceiling = rects[*it].top();
    }
    return rects;
}

std::vector<QRectF> SignatureChart::bandLabelRects() const
{
    // Each label under its point, stepping down a row where it would touch the last one there.
    const QFontMetrics fm = fontMetrics();
    const Scale s = scale();
    const QRect plot = plotRect();
    const int labelsTop = plot.bottom() + 4;
    std::array<qreal, kLabelRows> rowEnd;
    rowEnd.fill(-1e9);
    std::vector<QRectF> rects;
    for (const Point &p : m_live) {
        const qreal x = plot.left() + s.xFraction(p.centre) * plot.width();
        const qreal half = fm.horizontalAdvance(p.label) / 2.0;
        int row = 0;
        while (row < kLabelRows - 1 && x - half < rowEnd[std::size_t(row)] + 2)
            ++row;
        rowEnd[std::size_t(row)] = x + half;
        rects.emplace_back(x - half - 1, labelsTop + row * fm.height(), 2 * half + 2, fm.height());
    }
    return rects;
}

void SignatureChart::drawCurve(QPainter &painter, const std::vector<Point> &points, const QPen &pen,
                               const Scale &s, const QRect &plot, qreal dot) const
{
    auto at = [&](const Point &p) {
        return QPointF(plot.left() + s.xFraction(p.centre) * plot.width(),
                       plot.bottom() + 1 - (p.value - s.yMin) / (s.yMax - s.yMin) * plot.height());
    };
    painter.setPen(pen);
    for (std::size_t i = 1; i < points.size(); ++i)
        painter.drawLine(at(points[i - 1]), at(points[i]));
    if (dot <= 0)
        return;
    painter.setBrush(pen.color());
    painter.setPen(Qt::NoPen);
    for (const Point &p : points)
        painter.drawEllipse(at(p), dot, dot);
    painter.setBrush(Qt::NoBrush);
}

void SignatureChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const int margin = fm.height() / 2;
    const QColor ink = palette().color(QPalette::ToolTipText);
    QColor faintInk = ink;
    faintInk.setAlpha(110);
    const Scale s = scale();
    const QRect plot = plotRect();
    auto xOf = [&](double centre) { return plot.left() + s.xFraction(centre) * plot.width(); };
    auto yOf = [&](double value) {
        return plot.bottom() + 1 - (value - s.yMin) / (s.yMax - s.yMin) * plot.height();
    };

    // Axes, the y ticks with their values, and the title up the left side.
    const int decimals = decimalsOf(s.step);
    painter.setPen(faintInk);
    for (double v = s.yMin; v <= s.yMax + s.step * 1e-6; v += s.step) {
        const qreal y = yOf(v);
        painter.drawLine(QPointF(plot.left() - 3, y), QPointF(plot.left(), y));
        const QString text = locale().toString(v, 'f', decimals);
        painter.setPen(ink);
        painter.drawText(QRectF(0, y - fm.height() / 2.0, plot.left() - 5, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
        painter.setPen(faintInk);
    }
    painter.drawLine(plot.bottomLeft() + QPointF(0, 1), plot.bottomRight() + QPointF(1, 1));
    painter.drawLine(plot.topLeft(), plot.bottomLeft() + QPointF(0, 1));
    painter.save();
    painter.setPen(ink);
    painter.translate(margin, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height(), 0, 2 * plot.height(), fm.height()),
                     Qt::AlignHCenter | Qt::AlignTop, m_axisTitle);
    painter.restore();

    // Wavelength ticks under the band labels, with the unit at the end.
    const int labelsTop = plot.bottom() + 4;
    const int ticksTop = labelsTop + kLabelRows * fm.height();
    const double xStep = (s.xMax - s.xMin) > 1 ? 0.5 : 0.1;
    painter.setPen(ink);
    qreal lastTickEnd = -1e9;
    for (double w = std::ceil(s.xMin / xStep) * xStep; w <= s.xMax; w += xStep) {
        const qreal x = xOf(w);
        painter.setPen(faintInk);
        painter.drawLine(QPointF(x, plot.bottom() + 1), QPointF(x, plot.bottom() + 4));
        painter.setPen(ink);
        // Where the bands are spread, wavelengths in the crowded part come
        // close together: a tick whose value would touch the last goes unwritten.
        const QString text = locale().toString(w, 'f', 1);
        const qreal half = fm.horizontalAdvance(text) / 2.0;
        if (x - half < lastTickEnd + 3)
            continue;
        lastTickEnd = x + half;
        painter.drawText(QRectF(x - half - 1, ticksTop, 2 * half + 2, fm.height()),
                         Qt::AlignHCenter, text);
    }
    painter.drawText(QRectF(plot.right() + 4, ticksTop, width() - plot.right() - 4, fm.height()),
                     Qt::AlignLeft, QStringLiteral("µm"));

    // Reference curves faintly under everything, then the pinned ones, then the live one.
    painter.save();
    painter.setClipRect(plot.adjusted(-6, -6, 6, 6));
    for (std::size_t i = 0; i < m_references.size(); ++i)
        drawCurve(painter, m_references[i].points,
                  referencePen(onBackground(m_references[i].colour), i), s, plot, 0);
    for (const Curve &c : m_pinned)
        drawCurve(painter, c.points, QPen(onBackground(c.colour), 1.6), s, plot, 2);
    drawCurve(painter, m_live, QPen(ink, 2), s, plot, 2.5);
    for (const Mark &mark : m_marks) {
        if (mark.point < 0 || mark.point >= int(m_live.size()))
            continue;
        const Point &p = m_live[std::size_t(mark.point)];
        painter.setPen(QPen(ink, 1));
        painter.setBrush(mark.colour);
        painter.drawEllipse(QPointF(xOf(p.centre), yOf(p.value)), 4.5, 4.5);
    }
    painter.setBrush(Qt::NoBrush);
    painter.restore();

    // Each pinned curve's number beside its last point.
    const std::vector<QRectF> numbers = pinnedNumberRects();
    for (std::size_t i = 0; i < m_pinned.size(); ++i) {
        if (numbers[i].isNull())
            continue;
        painter.setPen(onBackground(m_pinned[i].colour));
        painter.drawText(numbers[i], Qt::AlignLeft | Qt::AlignVCenter, m_pinned[i].name);
    }

    // Band labels under their points.
    const std::vector<QRectF> labels = bandLabelRects();
    painter.setPen(ink);
    for (std::size_t i = 0; i < m_live.size(); ++i) {
        const QRectF &box = labels[i];
        for (const Mark &mark : m_marks)
            if (mark.point == int(i)) {
                painter.setPen(QPen(mark.colour, 2));
                painter.drawLine(box.bottomLeft(), box.bottomRight());
                painter.setPen(ink);
            }
        painter.drawText(box, Qt::AlignHCenter, m_live[i].label);
    }

    // The legend of the reference curves, and its note.
    if (m_references.empty())
        return;
    int x = margin;
    int y = ticksTop + fm.height() + margin / 2;
    for (std::size_t i = 0; i < m_references.size(); ++i) {
        const Curve &c = m_references[i];
        const int entry = kSwatch + 4 + fm.horizontalAdvance(c.name) + margin;
        if (x + entry > width() && x > margin) {
            x = margin;
            y += fm.height();
        }
        painter.setPen(referencePen(onBackground(c.colour), i));
        const qreal middle = y + fm.height() / 2.0;
        painter.drawLine(QPointF(x, middle), QPointF(x + kSwatch, middle));
        painter.setPen(ink);
        painter.drawText(QPointF(x + kSwatch + 4, y + fm.ascent()), c.name);
        x += entry;
    }
    if (!m_note.isEmpty()) {
        painter.setPen(ink);
        painter.drawText(QPointF(margin, y + fm.height() + fm.ascent()), m_note);
    }
}
