#include "PictureOverlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

QFont overlayTitleFont(QFont font)
{
    font.setBold(true);
    return font;
}

QFont fittedOverlayFont(const QRect &picture, const QFont &font,
                        const std::function<int(const QFont &)> &height)
{
    const bool points = font.pointSizeF() > 0;
    const double size = points ? font.pointSizeF() : font.pixelSize();
    QFont fitted = font;
    // In steps of a twentieth, so that the text shrinks no more than it must.
    for (double scale = 1; scale >= kOverlaySmallest - 1e-9; scale -= 0.05) {
        if (points)
            fitted.setPointSizeF(size * scale);
        else
            fitted.setPixelSize(std::max(1, int(std::lround(size * scale))));
        if (height(fitted) <= picture.height() / kOverlayShare)
            break;
    }
    return fitted;
}

int wrappedHeight(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text)
        .height();
}

QString itemLines(const QString &items, const QFont &font, int width)
{
    const QString separator = QStringLiteral(" · ");
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString &item : items.split(separator)) {
        const QString joined = line.isEmpty() ? item : line + separator + item;
        if (line.isEmpty() || metrics.horizontalAdvance(joined) <= width) {
            line = joined;
        } else {
            lines << line;
            line = item;
        }
    }
    lines << line;
    // A line that fits keeps its spaces from breaking, should the painter
    // measure it a hair wider than the metrics do.
    for (QString &fitting : lines)
        if (metrics.horizontalAdvance(fitting) <= width)
            fitting.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
    return lines.join(QLatin1Char('\n'));
}

QString overlaySceneLine(const QString &scene, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(scene, Qt::ElideRight, width);
}

int overlayTextWidth(const QRect &picture)
{
    return picture.width() - 2 * kOverlayPadding;
}

QRect overlayRect(const QRect &picture, int bodyHeight, bool withScene, const QFont &font)
{
    int height = QFontMetrics(overlayTitleFont(font)).height() + bodyHeight;
    if (withScene)
        height += QFontMetrics(font).height();
    height += 2 * kOverlayPadding;
    return {picture.left(), picture.bottom() + 1 - height, picture.width(), height};
}

void paintOverlay(QPainter &painter, const QRect &picture, const QRect &area, const QString &title,
                  const QString &scene, const QFont &font,
                  const std::function<void(QPainter &, const QRect &)> &body)
{
    painter.save();
    painter.setClipRect(picture);
    painter.fillRect(area, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    QRect text =
        area.adjusted(kOverlayPadding, kOverlayPadding, -kOverlayPadding, -kOverlayPadding);
    const QFont bold = overlayTitleFont(font);
    const QFontMetrics boldMetrics(bold);
    painter.setFont(bold);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop,
                     boldMetrics.elidedText(title, Qt::ElideRight, text.width()));
    text.setTop(text.top() + boldMetrics.height());
    painter.setFont(font);
    body(painter, text);
    if (!scene.isEmpty()) {
        painter.setPen(Qt::white);
        painter.setFont(font);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                         overlaySceneLine(scene, font, text.width()));
    }
    painter.restore();
}

QImage withOverlay(const QImage &picture, int boxWidth,
                   const std::function<void(QPainter &, const QRect &)> &paint)
{
    QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
    if (boxWidth <= 0)
        return drawn;
    // Drawn at the box's size in a painter scaled to the picture, so that the
    // overlay takes the same share of the picture as on screen.
    const qreal scale = qreal(drawn.width()) / boxWidth;
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    const QRect logical(0, 0, boxWidth, int(std::lround(drawn.height() / scale)));
    paint(painter, logical);
    return drawn;
}
