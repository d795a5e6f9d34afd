#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

// What a composite's key and an index picture's legend share: a dark veil
// over the bottom of the picture, as wide as it, with a bold title at the top,
// the opened scene's name at the bottom (none for the embedded scene) and the
// overlay's own lines between, in white; and the picture saved with it.

// Logical pixels around the text.
inline constexpr int kOverlayPadding = 3;

// The font of the title.
QFont overlayTitleFont(QFont font);

// The height of `text` wrapped at word breaks within `width`.
int wrappedHeight(const QString &text, const QFont &font, int width);

// The width the overlay's lines have over a picture drawn in `picture`.
int overlayTextWidth(const QRect &picture);

// Where an overlay whose own lines take `bodyHeight` lands over a picture
// drawn in `picture`.
QRect overlayRect(const QRect &picture, int bodyHeight, bool withScene, const QFont &font);

// Draws the veil in `area` (clipped to `picture`), the title and the scene's
// name; `body` draws the overlay's own lines in the rect under the title,
// with `font` and a white pen.
void paintOverlay(QPainter &painter, const QRect &picture, const QRect &area, const QString &title,
                  const QString &scene, const QFont &font,
                  const std::function<void(QPainter &, const QRect &)> &body);

// The picture with an overlay drawn by `paint` as a box of `boxWidth`
// logical pixels shows it, scaled to the picture's own width: for saving and
// copying. `paint` gets the picture's rect in the box's logical pixels.
QImage withOverlay(const QImage &picture, int boxWidth,
                   const std::function<void(QPainter &, const QRect &)> &paint);
