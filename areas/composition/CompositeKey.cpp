#include "CompositeKey.h"

#include "PictureOverlay.h"
#include "SceneTexts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextOption>

namespace
{

struct CompositeKeyTexts {
    Q_DECLARE_TR_FUNCTIONS(CompositeKey)
};

// Lines laid out by itemLines(), an item too wide for one wrapped at its spaces.
QTextOption wrapping()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

} // namespace

QString CompositeKey::description() const
{
    if (isEmpty())
        return {};
    return CompositeKeyTexts::tr("Clave de colores de %1: %2.").arg(title, items);
}

CompositeKey compositeKey(const BandRecipe &recipe, Sensor sensor, const QString &scene,
                          bool noData)
{
    return compositeKey(recipe, recipe.bands(sensor), scene, noData);
}

CompositeKey compositeKey(const BandRecipe &recipe, const BandTriple &bands, const QString &scene,
                          bool noData)
{
    // Olinda's pictures are its own: their colours have a key of their own.
    QString items = scene.isEmpty() ? recipe.olindaKey() : recipe.key();
    // Pixels without data take one colour in every composite (kNoDataColour),
    // which the key names as it names the covers'.
    if (noData)
        items += QStringLiteral(" · ") + CompositeKeyTexts::tr("sin datos: gris");
    return {recipeLabel(recipe, bands), items, scene};
}

namespace
{

QRect keyRectWith(const QRect &picture, const CompositeKey &key, const QFont &font)
{
    const int width = overlayTextWidth(picture);
    return overlayRect(picture, wrappedHeight(itemLines(key.items, font, width), font, width),
                       !key.scene.isEmpty(), font);
}

// The box's font, or a little smaller where the key would pass its quarter.
QFont keyFont(const QRect &picture, const CompositeKey &key, const QFont &font)
{
    return fittedOverlayFont(picture, font, [&](const QFont &fitted) {
        return keyRectWith(picture, key, fitted).height();
    });
}

} // namespace

QRect keyRect(const QRect &picture, const CompositeKey &key, const QFont &font)
{
    return keyRectWith(picture, key, keyFont(picture, key, font));
}

void paintKey(QPainter &painter, const QRect &picture, const CompositeKey &key, const QFont &font)
{
    if (key.isEmpty())
        return;
    const QFont fitted = keyFont(picture, key, font);
    paintOverlay(painter, picture, keyRectWith(picture, key, fitted), key.title, key.scene, fitted,
                 [&key, &fitted](QPainter &p, const QRect &lines) {
                     p.drawText(QRectF(lines), itemLines(key.items, fitted, lines.width()),
                                wrapping());
                 });
}

QImage withKey(const QImage &composite, const CompositeKey &key, const QFont &font, int boxWidth)
{
    if (key.isEmpty())
        return composite.convertToFormat(QImage::Format_RGB32);
    return withOverlay(composite, boxWidth, [&](QPainter &painter, const QRect &logical) {
        paintKey(painter, logical, key, font);
    });
}
