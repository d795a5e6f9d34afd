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

// What an index's values say over reflectance: classes that meet end to end
// from −1 to +1, so that every value has one. Where a source names no cover
// between two of its ranges, the class says so ("mezcla o transición").
struct IndexReading {
    double lower, upper; // −1 and 1 for "below" and "above"
    const char *meaning;
};

// NDVI: the USGS's ranges ("NDVI, the Foundation for Remote Sensing
// Phenology", USGS EROS) over Sentinel Hub's NDVI legend
// (sentinel-hub/custom-scripts, sentinel-2/ndvi/README.md), whose colour
// classes all meet at these bounds.
constexpr IndexReading kNdviReadings[] = {
    // Sentinel Hub: negative values are mostly water.
    {-1.0, 0.0, QT_TRANSLATE_NOOP("IndexLegend", "agua")},
    // USGS: 0.1 and below, barren rock, sand or snow.
    {0.0, 0.1, QT_TRANSLATE_NOOP("IndexLegend", "roca, arena o nieve")},
    // Between the USGS's barren ground and its sparse vegetation.
    {0.1, 0.2, QT_TRANSLATE_NOOP("IndexLegend", "mezcla o transición")},
    // USGS: about 0.2 to 0.5, sparse vegetation, shrubs and grassland.
    {0.2, 0.5, QT_TRANSLATE_NOOP("IndexLegend", "matorral y pastizal")},
    // Between the USGS's sparse and dense vegetation.
    {0.5, 0.6, QT_TRANSLATE_NOOP("IndexLegend", "mezcla o transición")},
    // USGS: about 0.6 to 0.9, dense vegetation; Sentinel Hub: towards 1,
    // temperate and tropical rainforest.
    {0.6, 1.0, QT_TRANSLATE_NOOP("IndexLegend", "vegetación densa")},
};

// NDWI: McFeeters' reading as Sentinel Hub's NDWI page gives it
// (sentinel-hub/custom-scripts, sentinel-2/ndwi/README.md): water usually
// above 0.5, built-up areas 0 to 0.2, vegetation much smaller, below 0 with
// dry soil. Between 0.2 and 0.5 it names nothing.
constexpr IndexReading kNdwiReadings[] = {
    {-1.0, 0.0, QT_TRANSLATE_NOOP("IndexLegend", "vegetación y suelo")},
    {0.0, 0.2, QT_TRANSLATE_NOOP("IndexLegend", "zonas construidas")},
    {0.2, 0.5, QT_TRANSLATE_NOOP("IndexLegend", "mezcla o transición")},
    {0.5, 1.0, QT_TRANSLATE_NOOP("IndexLegend", "agua")},
};

// NBR: the USGS's Landsat NBR page and UN-SPIDER's recommended practice on
// burn severity: a low value is bare ground or a recent burn, a high one
// healthy vegetation. They give no number; 0, where NIR and SWIR 2 reflect
// alike and the ramp turns, divides the two.
constexpr IndexReading kNbrReadings[] = {
    {-1.0, 0.0, QT_TRANSLATE_NOOP("IndexLegend", "suelo desnudo y zonas quemadas recientes")},
    {0.0, 1.0, QT_TRANSLATE_NOOP("IndexLegend", "vegetación, más sana cuanto más alto")},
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

// Where a value falls along the bar of −1…1, 0 to 1: to scale, so that each
// class takes room in proportion to its span.
double alongBar(double value)
{
    return (value + 1) / 2;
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
    // −1, the colour classes' −0.2 and every other bound after it up to 0.6,
    // where they fall on the bar; 0.8 would leave no room for +1.
    QList<std::pair<double, QString>> at{{0.0, number(-1)}};
    for (double value : {-0.2, 0.0, 0.2, 0.4, 0.6})
        at.append({alongBar(value), number(value)});
    at.append({1.0, QStringLiteral("+1")});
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
        auto x = [&](double value) {
            return bar.left() + int(std::lround(alongBar(value) * bar.width()));
        };
        for (const IndexClass &c : ndviClasses())
            painter.fillRect(QRect(x(c.lower), bar.top(), x(c.upper) - x(c.lower), bar.height()),
                             QColor(c.colour));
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
        legend.items = readingsText(kNdviReadings);
        break;
    case IndexKind::Ndwi:
        legend.items = readingsText(kNdwiReadings);
        break;
    case IndexKind::Nbr:
        legend.items = readingsText(kNbrReadings);
        break;
    }
    // Snow, ice and cloud reflect far less in SWIR than in the visible and
    // near infrared, and about as much in red as in NIR: snow's NDVI is a
    // little below 0, its NDWI a little above and its NBR high (−0.07, 0.08
    // and 0.82 on Esri's Landsat 8 snow and ice curve), values the classes
    // give to water, built-up areas and healthy vegetation. No mask tells
    // those pixels apart here, so the legend says it.
    legend.note =
        IndexLegendTexts::tr("La nieve, el hielo y las nubes también pueden dar estos valores.");
    return legend;
}

namespace
{

QRect legendRectWith(const QRect &picture, const IndexLegend &legend, const QFont &font)
{
    const int width = overlayTextWidth(picture);
    const int body = barHeight(font) + QFontMetrics(font).height() +
                     linesHeight(itemLines(legend.items, font, width), font, width) +
                     linesHeight(legend.note, font, width);
    return overlayRect(picture, body, !legend.scene.isEmpty(), font);
}

// The box's font, or a little smaller where the legend would pass its quarter.
QFont legendFont(const QRect &picture, const IndexLegend &legend, const QFont &font)
{
    return fittedOverlayFont(picture, font, [&](const QFont &fitted) {
        return legendRectWith(picture, legend, fitted).height();
    });
}

} // namespace

QRect legendRect(const QRect &picture, const IndexLegend &legend, const QFont &font)
{
    return legendRectWith(picture, legend, legendFont(picture, legend, font));
}

void paintLegend(QPainter &painter, const QRect &picture, const IndexLegend &legend,
                 const QFont &box)
{
    if (legend.isEmpty())
        return;
    const QFont font = legendFont(picture, legend, box);
    paintOverlay(painter, picture, legendRectWith(picture, legend, font), legend.title,
                 legend.scene, font, [&](QPainter &p, QRect text) {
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
                     const QString items = itemLines(legend.items, font, text.width());
                     p.drawText(QRectF(text), items, wrapping);
                     text.setTop(text.top() + linesHeight(items, font, text.width()));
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
