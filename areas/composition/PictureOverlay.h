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

// The share of the picture's height an overlay keeps to, from its bottom.
inline constexpr int kOverlayShare = 4; // a quarter
// The smallest an overlay's font is made to keep to it, as a share of the
// picture's font: smaller would not read from the back of a classroom.
inline constexpr double kOverlaySmallest = 0.85;

// `font`, or a smaller one down to kOverlaySmallest of it, the largest with
// which the overlay that `height` measures (given a font) keeps to its share
// of `picture`; the smallest where none does.
QFont fittedOverlayFont(const QRect &picture, const QFont &font,
                        const std::function<int(const QFont &)> &height);

// The height of `text` wrapped at word breaks within `width`.
int wrappedHeight(const QString &text, const QFont &font, int width);

// Items joined by " · " ("agua: negro · suelo: marrón") in lines of `width`:
// a line breaks only between two items, its separator left out, never
// inside one ("agua:" and "negro" stay together); only an item wider than a
// line by itself is wrapped at its own spaces.
QString itemLines(const QString &items, const QFont &font, int width);

// The opened scene's name as the overlay's last line: shortened at its end,
// where a product's name keeps its processing details, so that its mission,
// level, place and date stay.
QString overlaySceneLine(const QString &scene, const QFont &font, int width);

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
