#include "LargeViewLabels.h"

#include "PictureOverlay.h"

#include "controls/ZoomView.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace
{

// The caption's font: the view's, larger as the key's.
QFont captionFont(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * ZoomView::kClassroomScale);
    return font;
}

// The strip the caption takes over the top of a view: one line of the overlay's title.
QRect captionStrip(const QRect &view, const QFont &font)
{
    return {view.left(), view.top(), view.width(),
            QFontMetrics(overlayTitleFont(font)).height() + 2 * kOverlayPadding};
}

} // namespace

LargeViewLabels::LargeViewLabels(QWidget *window, ZoomView *view) : m_window(window), m_view(view)
{
}

void LargeViewLabels::setPicture(const QString &title, bool empty, Key key,
                                 const QString &keyDescription, bool held)
{
    m_title = title;
    m_empty = empty;
    m_key = std::move(key);
    m_keyDescription = keyDescription;
    m_held = held;
    showKey();
    showCaption();
}

void LargeViewLabels::setHeld(bool held)
{
    m_held = held;
    showCaption();
}

void LargeViewLabels::setKeyShown(bool shown)
{
    if (m_keyShown == shown)
        return;
    m_keyShown = shown;
    showKey();
}

void LargeViewLabels::showKey()
{
    const bool drawn = m_keyShown && m_key && !m_empty;
    QString description =
        (m_empty ? tr("%1, sin imagen: la composición se muestra al pulsar «Composición RGB».")
                 : tr("%1, en vista ampliada. La rueda o + y − acercan y alejan; las flechas "
                      "desplazan; F11, pantalla completa."))
            .arg(m_title);
    if (!m_empty && !m_keyDescription.isEmpty())
        description += QLatin1Char(' ') + m_keyDescription;
    m_window->setAccessibleDescription(description);
    if (!drawn) {
        m_view->setOverlay(nullptr);
        return;
    }
    m_view->setOverlay([key = m_key](QPainter &painter, const QRect &view) {
        // As the view's empty text: larger than the window's, for the back of the room; in a
        // corner, at most half a wide view, so most of the picture stays in sight.
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * ZoomView::kClassroomScale);
        const int width = std::min(
            view.width(), std::max(view.width() / 2, 32 * QFontMetrics(font).averageCharWidth()));
        key(painter, QRect(view.left(), view.top(), width, view.height()), font);
    });
}

QString LargeViewLabels::caption() const
{
    if (m_empty)
        return {};
    // Said as the window's title says the scene and the picture, for pupils who see no title
    // in full screen.
    return m_held ? tr("%1 — %2").arg(m_title, tr("Congelada")) : m_title;
}

QRect LargeViewLabels::captionRect() const
{
    if (m_empty)
        return {};
    return captionStrip(m_view->rect(), captionFont(m_view->font()));
}

void LargeViewLabels::showCaption()
{
    if (m_empty) {
        m_view->setCaption(nullptr);
        return;
    }
    // The key's veil and title font, in a strip at the top: the key keeps the bottom.
    // "Congelada" at the strip's right end, whole: in a narrow window the title gives way.
    m_view->setCaption([title = m_title, held = m_held ? tr("Congelada") : QString()](
                           QPainter &painter, const QRect &view) {
        const QFont font = captionFont(painter.font());
        const QRect strip = captionStrip(view, font);
        const int heldWidth = held.isEmpty()
                                  ? 0
                                  : QFontMetrics(overlayTitleFont(font)).horizontalAdvance(held) +
                                        2 * kOverlayPadding;
        const int split = std::max(strip.left(), strip.right() + 1 - heldWidth);
        const auto nothingMore = [](QPainter &, const QRect &) {};
        paintOverlay(painter, view,
                     QRect(strip.left(), strip.top(), split - strip.left(), strip.height()), title,
                     QString(), font, nothingMore);
        if (!held.isEmpty())
            paintOverlay(painter, view,
                         QRect(split, strip.top(), strip.right() + 1 - split, strip.height()), held,
                         QString(), font, nothingMore);
    });
}
