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

// The items wrapped at their separators where a line is full.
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

CompositeKey compositeKey(const BandRecipe &recipe, Sensor sensor, const QString &scene)
{
    return compositeKey(recipe, recipe.bands(sensor), scene);
}

CompositeKey compositeKey(const BandRecipe &recipe, const BandTriple &bands, const QString &scene)
{
    // Olinda's pictures are its own: their colours have a key of their own.
    return {recipeLabel(recipe, bands), scene.isEmpty() ? recipe.olindaKey() : recipe.key(), scene};
}

QRect keyRect(const QRect &picture, const CompositeKey &key, const QFont &font)
{
    return overlayRect(picture, wrappedHeight(key.items, font, overlayTextWidth(picture)),
                       !key.scene.isEmpty(), font);
}

void paintKey(QPainter &painter, const QRect &picture, const CompositeKey &key, const QFont &font)
{
    if (key.isEmpty())
        return;
    paintOverlay(painter, picture, keyRect(picture, key, font), key.title, key.scene, font,
                 [&key](QPainter &p, const QRect &lines) {
                     p.drawText(QRectF(lines), key.items, wrapping());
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
