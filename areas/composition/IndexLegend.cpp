#include "IndexLegend.h"

#include "PictureOverlay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QTextOption>
#include <cmath>
#include <span>

namespace
{

struct IndexLegendTexts {
    Q_DECLARE_TR_FUNCTIONS(IndexLegend)
};

int barHeight(const QFont &font)
{
    return std::max(6, QFontMetrics(font).height() * 2 / 3);
}

// A line the legend may leave out takes no room where it is empty.
int linesHeight(const QString &text, const QFont &font, int width)
{
    return text.isEmpty() ? 0 : wrappedHeight(text, font, width);
}

QString number(double value, char format = 'g')
{
    // A minus sign, not a hyphen, as the formula writes it.
    QString text = QLocale().toString(std::abs(value), format, 2);
    return value < 0 && text != QLocale().toString(0.0, format, 2) ? QStringLiteral("−") + text
                                                                   : text;
}

// A value of the scene's range as the probe writes the index: two decimals.
QString rangeNumber(double value)
{
    return number(value, 'f');
}

// What NDWI's values say, McFeeters' reading as Sentinel Hub's NDWI page
// gives it (sentinel-hub/custom-scripts, sentinel-2/ndwi/README.md): water
// usually above 0.5, built-up areas 0 to 0.2, vegetation much smaller, below
// 0 with dry soil. Between 0.2 and 0.5 it says nothing.
struct IndexReading {
    double lower, upper; // −1 and 1 for "below" and "above"
    const char *meaning;
};
constexpr IndexReading kNdwiReadings[] = {
    {-1.0, 0.0, QT_TRANSLATE_NOOP("IndexLegend", "vegetación y suelo")},
    {0.0, 0.2, QT_TRANSLATE_NOOP("IndexLegend", "zonas construidas")},
    {0.5, 1.0, QT_TRANSLATE_NOOP("IndexLegend", "agua")},
};

QString readingsText(std::span<const IndexReading> readings)
{
    QStringList items;
    for (const IndexReading &reading : readings) {
        const QString span =
            reading.lower <= -1 ? IndexLegendTexts::tr("menos de %1").arg(number(reading.upper))
            : reading.upper >= 1
                ? IndexLegendTexts::tr("más de %1").arg(number(reading.lower))
                : IndexLegendTexts::tr("%1 a %2").arg(number(reading.lower), number(reading.upper));
        items << span + QStringLiteral(": ") +
                     QCoreApplication::translate("IndexLegend", reading.meaning);
    }
    items << IndexLegendTexts::tr("gris: sin datos");
    return items.join(QStringLiteral(" · "));
}

// The value marks under the bar and where they fall, 0 to 1 along it.
QList<std::pair<double, QString>> marks(IndexKind kind, const std::optional<IndexRange> &range)
{
    if (range) {
        const QString low = rangeNumber(range->low), high = rangeNumber(range->high);
        // A scene of one value has it in the ramp's middle.
        if (low == high)
            return {{0.5, low}};
        return {{0.0, low}, {0.5, rangeNumber((range->low + range->high) / 2)}, {1.0, high}};
    }
    if (kind != IndexKind::Ndvi)
        return {{0.0, number(-1)}, {0.5, number(0)}, {1.0, QStringLiteral("+1")}};
    // The classes take equal room; −0.2, 0 and every other bound after it are written.
    const auto &classes = ndviClasses();
    QList<std::pair<double, QString>> at;
    for (std::size_t i : {1, 2, 4, 6, 8, 10})
        at.append({double(i) / classes.size(), number(classes[i].lower)});
    at.append({1.0, number(1)});
    return at;
}

void paintBar(QPainter &painter, const QRect &bar, IndexKind kind, bool onRange)
{
    if (onRange) {
        const std::array<QRgb, 5> ramp = sceneRamp();
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        for (std::size_t i = 0; i < ramp.size(); ++i)
            gradient.setColorAt(double(i) / (ramp.size() - 1), QColor(ramp[i]));
        painter.fillRect(bar, gradient);
    } else if (kind == IndexKind::Ndvi) {
        const auto &classes = ndviClasses();
        for (std::size_t i = 0; i < classes.size(); ++i) {
            const int left = bar.left() + int(i * bar.width() / classes.size());
            const int right = bar.left() + int((i + 1) * bar.width() / classes.size());
            painter.fillRect(QRect(left, bar.top(), right - left, bar.height()),
                             QColor(classes[i].colour));
        }
    } else {
        const std::array<QRgb, 3> ramp = indexRamp(kind);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        gradient.setColorAt(0, QColor(ramp[0]));
        gradient.setColorAt(0.5, QColor(ramp[1]));
        gradient.setColorAt(1, QColor(ramp[2]));
        painter.fillRect(bar, gradient);
    }
    // A light rim, so the black class shows on the veil.
    painter.setPen(QColor(220, 220, 220));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
}

void paintMarks(QPainter &painter, const QRect &line, const IndexLegend &legend, const QFont &font)
{
    const QFontMetrics metrics(font);
    painter.setPen(Qt::white);
    int lastRight = line.left() - 1;
    for (const auto &[at, text] : marks(legend.kind, legend.range)) {
        const int width = metrics.horizontalAdvance(text);
        const int centre = line.left() + int(std::lround(at * line.width()));
        const int left = std::clamp(centre - width / 2, line.left(), line.right() + 1 - width);
        if (left <= lastRight)
            continue; // no room beside the last one
        painter.drawText(QRect(left, line.top(), width, line.height()), Qt::AlignCenter, text);
        lastRight = left + width + metrics.horizontalAdvance(QLatin1Char(' '));
    }
}

} // namespace

QString IndexLegend::description() const
{
    if (isEmpty())
        return {};
    QString text = IndexLegendTexts::tr("Leyenda de %1: %2.").arg(title, items);
    if (!note.isEmpty())
        text += QLatin1Char(' ') + note;
    return text;
}

IndexLegend indexLegend(const IndexColouring &colouring, Sensor sensor, const QString &scene)
{
    // A scene with every band of its sensor takes each index's own bands.
    return indexLegend(colouring, sensor, compositeBandNumbers(sensor), scene);
}

IndexLegend indexLegend(const IndexColouring &colouring, Sensor sensor,
                        const QStringList &available, const QString &scene)
{
    const IndexKind kind = colouring.kind;
    IndexLegend legend{
        kind, spectralIndex(kind).formula(sensor, available), {}, {}, scene, colouring.range};
    if (colouring.range) {
        // The file's values: the ramp spans this scene's own values, which
        // name no class.
        legend.items =
            IndexLegendTexts::tr("colores de %1 a %2 · gris: sin datos")
                .arg(rangeNumber(colouring.range->low), rangeNumber(colouring.range->high));
        legend.note = IndexLegendTexts::tr(
            "Valores del archivo: solo sirven para comparar píxeles de esta escena.");
        return legend;
    }
    switch (kind) {
    case IndexKind::Ndvi:
        // Sentinel Hub's legend and the USGS's ranges.
        legend.items = IndexLegendTexts::tr(
            "menos de 0: agua · 0 a 0,1: roca, arena o nieve · 0,2 a 0,5: matorral y pastizal · "
            "0,6 a 0,9: vegetación densa · gris: sin datos");
        break;
    case IndexKind::Ndwi:
        legend.items = readingsText(kNdwiReadings);
        break;
    case IndexKind::Nbr:
        legend.items = IndexLegendTexts::tr("−1: suelo desnudo y zonas quemadas recientes · "
                                            "+1: vegetación sana · gris: sin datos");
        break;
    }
    return legend;
}

QRect legendRect(const QRect &picture, const IndexLegend &legend, const QFont &font)
{
    const int width = overlayTextWidth(picture);
    const int body = barHeight(font) + QFontMetrics(font).height() +
                     linesHeight(legend.items, font, width) + linesHeight(legend.note, font, width);
    return overlayRect(picture, body, !legend.scene.isEmpty(), font);
}

void paintLegend(QPainter &painter, const QRect &picture, const IndexLegend &legend,
                 const QFont &font)
{
    if (legend.isEmpty())
        return;
    paintOverlay(painter, picture, legendRect(picture, legend, font), legend.title, legend.scene,
                 font, [&](QPainter &p, QRect text) {
                     const QFontMetrics metrics(font);
                     paintBar(p, QRect(text.left(), text.top(), text.width(), barHeight(font)),
                              legend.kind, legend.range.has_value());
                     text.setTop(text.top() + barHeight(font));
                     paintMarks(p, QRect(text.left(), text.top(), text.width(), metrics.height()),
                                legend, font);
                     text.setTop(text.top() + metrics.height());
                     QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
                     wrapping.setWrapMode(QTextOption::WordWrap);
                     p.setPen(Qt::white);
                     p.drawText(QRectF(text), legend.items, wrapping);
                     text.setTop(text.top() + linesHeight(legend.items, font, text.width()));
                     if (!legend.note.isEmpty())
                         p.drawText(QRectF(text), legend.note, wrapping);
                 });
}

QImage withLegend(const QImage &picture, const IndexLegend &legend, const QFont &font, int boxWidth)
{
    if (legend.isEmpty())
        return picture.convertToFormat(QImage::Format_RGB32);
    return withOverlay(picture, boxWidth, [&](QPainter &painter, const QRect &logical) {
        paintLegend(painter, logical, legend, font);
    });
}
