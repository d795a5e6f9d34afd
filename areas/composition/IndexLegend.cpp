#include "IndexLegend.h"

#include "PictureOverlay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QTextOption>
#include <cmath>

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

QString number(double value)
{
    // A minus sign, not a hyphen, as the formula writes it.
    QString text = QLocale().toString(std::abs(value), 'g', 2);
    return value < 0 ? QStringLiteral("−") + text : text;
}

// The value marks under the bar and where they fall, 0 to 1 along it.
QList<std::pair<double, QString>> marks(IndexKind kind)
{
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

void paintBar(QPainter &painter, const QRect &bar, IndexKind kind)
{
    if (kind == IndexKind::Ndvi) {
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

void paintMarks(QPainter &painter, const QRect &line, IndexKind kind, const QFont &font)
{
    const QFontMetrics metrics(font);
    painter.setPen(Qt::white);
    int lastRight = line.left() - 1;
    for (const auto &[at, text] : marks(kind)) {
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

IndexLegend indexLegend(IndexKind kind, Sensor sensor, bool reflectance, const QString &scene)
{
    // A scene with every band of its sensor takes each index's own bands.
    return indexLegend(kind, sensor, compositeBandNumbers(sensor), reflectance, scene);
}

IndexLegend indexLegend(IndexKind kind, Sensor sensor, const QStringList &available,
                        bool reflectance, const QString &scene)
{
    IndexLegend legend{kind, spectralIndex(kind).formula(sensor, available), {}, {}, scene};
    switch (kind) {
    case IndexKind::Ndvi:
        // Sentinel Hub's legend and the USGS's ranges.
        legend.items = IndexLegendTexts::tr(
            "menos de 0: agua · 0 a 0,1: roca, arena o nieve · 0,2 a 0,5: matorral y pasto · "
            "0,6 a 0,9: vegetación densa · gris: sin datos");
        break;
    case IndexKind::Ndwi:
        // McFeeters' reading, as Sentinel Hub gives it.
        legend.items = IndexLegendTexts::tr("−1: vegetación · 0 a 0,2: zonas construidas · "
                                            "más de 0,5: agua · gris: sin datos");
        break;
    case IndexKind::Nbr:
        legend.items = IndexLegendTexts::tr("−1: suelo desnudo y zonas quemadas recientes · "
                                            "+1: vegetación sana · gris: sin datos");
        break;
    }
    if (!reflectance)
        legend.note = IndexLegendTexts::tr("Valores del archivo: solo sirven para comparar.");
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
                              legend.kind);
                     text.setTop(text.top() + barHeight(font));
                     paintMarks(p, QRect(text.left(), text.top(), text.width(), metrics.height()),
                                legend.kind, font);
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
