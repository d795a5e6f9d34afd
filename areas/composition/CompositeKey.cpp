#include "CompositeKey.h"

#include "SceneTexts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace
{

struct CompositeKeyTexts {
    Q_DECLARE_TR_FUNCTIONS(CompositeKey)
};

constexpr int kPadding = 3; // logical pixels around the text

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

// The items wrapped at their separators where a line is full.
QTextOption wrapping()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

int itemsHeight(const QString &items, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, items).height();
}

} // namespace

QString CompositeKey::description() const
{
    if (isEmpty())
        return {};
    return CompositeKeyTexts::tr("Clave de colores de %1: %2.").arg(title, items);
}

CompositeKey compositeKey(const BandRecipe &recipe, Sensor sensor, const QString &scene)
{
    return compositeKey(recipe, recipe.bands(sensor), scene);
}

CompositeKey compositeKey(const BandRecipe &recipe, const BandTriple &bands, const QString &scene)
{
    return {recipeLabel(recipe, bands), recipe.key(), scene};
}

QRect keyRect(const QRect &picture, const CompositeKey &key, const QFont &font)
{
    const int width = picture.width() - 2 * kPadding;
    int height = QFontMetrics(boldOf(font)).height() + itemsHeight(key.items, font, width);
    if (!key.scene.isEmpty())
        height += QFontMetrics(font).height();
    height += 2 * kPadding;
    return {picture.left(), picture.bottom() + 1 - height, picture.width(), height};
}

void paintKey(QPainter &painter, const QRect &picture, const CompositeKey &key, const QFont &font)
{
    if (key.isEmpty())
        return;
    const QRect area = keyRect(picture, key, font);
    painter.save();
    painter.setClipRect(picture);
    painter.fillRect(area, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    QRect text = area.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QFont bold = boldOf(font);
    painter.setFont(bold);
    const QFontMetrics boldMetrics(bold);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop,
                     boldMetrics.elidedText(key.title, Qt::ElideRight, text.width()));
    text.setTop(text.top() + boldMetrics.height());
    painter.setFont(font);
    painter.drawText(QRectF(text), key.items, wrapping());
    if (!key.scene.isEmpty()) {
        const QFontMetrics metrics(font);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                         metrics.elidedText(key.scene, Qt::ElideMiddle, text.width()));
    }
    painter.restore();
}

QImage withKey(const QImage &composite, const CompositeKey &key, const QFont &font, int boxWidth)
{
    QImage drawn = composite.convertToFormat(QImage::Format_RGB32);
    if (key.isEmpty() || boxWidth <= 0)
        return drawn;
    // Drawn at the box's size in a painter scaled to the picture, so that the
    // key takes the same share of the picture as on screen.
    const qreal scale = qreal(drawn.width()) / boxWidth;
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    const QRect logical(0, 0, boxWidth, int(std::lround(drawn.height() / scale)));
    paintKey(painter, logical, key, font);
    return drawn;
}
