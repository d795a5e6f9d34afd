#include "ZoomView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// One wheel notch or one + or − zooms by this much.
constexpr double kZoomStep = 1.25;
// An arrow key moves the picture by this part of the view.
constexpr double kPanStep = 0.1;
// How long after the last move the view counts as at rest.
constexpr int kRestMs = 150;

} // namespace

ZoomView::ZoomView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
}

void ZoomView::setImage(const QImage &image)
{
    m_image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    m_levels.clear();
    m_restFrameDrawn = false;
    if (!m_image.isNull()) {
        // A picture of another size starts fitted; one of the last one's size
        // keeps the zoom, so a class comparing composites sees the same spot.
        if (m_fitted || m_image.size() != m_lastSize)
            fit();
        m_lastSize = m_image.size();
    }
    update();
}

void ZoomView::setEmptyText(const QString &text)
{
    m_emptyText = text;
    if (m_image.isNull())
        update();
}

double ZoomView::fitScale() const
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return 1.0;
    const double ratio = devicePixelRatioF();
    return std::min(width() * ratio / m_image.width(), height() * ratio / m_image.height());
}

double ZoomView::clampedScale(double scale) const
{
    // Never smaller than fitting (nor than one to one, for a picture that
    // fits at a larger size already), never past the largest zoom.
    const double least = std::min(fitScale(), 1.0);
    return std::clamp(scale, least, std::max(least, kMostDevicePixelsPerPixel));
}

void ZoomView::fit()
{
    m_fitted = true;
    m_scale = fitScale();
    m_centre = QPointF(m_image.width() / 2.0, m_image.height() / 2.0);
    moved();
}

void ZoomView::actualSize()
{
    m_fitted = false;
    m_scale = clampedScale(1.0);
    keepInView();
    moved();
}

void ZoomView::zoomBy(double factor, QPointF viewPoint)
{
    if (m_image.isNull())
        return;
    const double ratio = devicePixelRatioF();
    const QPointF fromCentre = (viewPoint - QPointF(width() / 2.0, height() / 2.0)) * ratio;
    const QPointF under = m_centre + fromCentre / m_scale;
    const double scale = clampedScale(m_scale * factor);
    if (scale == m_scale)
        return;
    if (scale < m_scale && scale == fitScale()) {
        fit(); // back to the whole picture, centred as it opened
        return;
    }
    m_scale = scale;
    m_centre = under - fromCentre / m_scale;
    m_fitted = false;
    // The pixel under the pointer stays there as far as the picture's edges allow: a strip of
    // background beside a picture cut off on the other side shows nothing a pupil wants, so
    // the picture slides to fill the view (or, where narrower, to lie within it).
    keepInView();
    moved();
}

void ZoomView::zoomIn()
{
    zoomBy(kZoomStep, QPointF(width() / 2.0, height() / 2.0));
}

void ZoomView::zoomOut()
{
    zoomBy(1.0 / kZoomStep, QPointF(width() / 2.0, height() / 2.0));
}

void ZoomView::panBy(QPointF viewPixels)
{
    if (m_image.isNull())
        return;
    // Along a side where the picture is narrower than the view there is nothing to bring in.
    const QSizeF half = halfViewInPicture();
    const QPointF step = viewPixels * devicePixelRatioF() / m_scale;
    const QPointF from = m_centre;
    m_centre += QPointF(2 * half.width() < m_image.width() ? step.x() : 0.0,
                        2 * half.height() < m_image.height() ? step.y() : 0.0);
    m_fitted = false;
    keepInView(from);
    moved();
}

QSizeF ZoomView::halfViewInPicture() const
{
    const double ratio = devicePixelRatioF();
    return QSizeF(width() * ratio / m_scale / 2.0, height() * ratio / m_scale / 2.0);
}

// The picture never leaves the view: where it is larger than the view its edges stay at or
// beyond the view's, where it is smaller it stays within the view. A move from `from` (where a
// zoom in may have left the picture outside those bounds) may also stop where it started, so
// that a pan never makes the picture jump.
void ZoomView::keepInView(std::optional<QPointF> from)
{
    const QSizeF half = halfViewInPicture();
    auto within = [](double centre, double half, double extent, std::optional<double> start) {
        double least = std::min(half, extent - half), most = std::max(half, extent - half);
        if (start) {
            least = std::min(least, *start);
            most = std::max(most, *start);
        }
        return std::clamp(centre, least, most);
    };
    m_centre = QPointF(within(m_centre.x(), half.width(), m_image.width(),
                              from ? std::optional<double>(from->x()) : std::nullopt),
                       within(m_centre.y(), half.height(), m_image.height(),
                              from ? std::optional<double>(from->y()) : std::nullopt));
}

void ZoomView::moved()
{
    m_moving = true;
    m_rest.start(kRestMs, this);
    update();
    emit zoomChanged();
}

void ZoomView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_rest.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_rest.stop();
    m_moving = false;
    m_restFrameDrawn = false;
    update();
}

QRectF ZoomView::visiblePictureRect() const
{
    const double ratio = devicePixelRatioF();
    const QSizeF size(width() * ratio / m_scale, height() * ratio / m_scale);
    return QRectF(m_centre - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF ZoomView::targetRect(const QRectF &pictureRect) const
{
    const QRectF visible = visiblePictureRect();
    const double toView = m_scale / devicePixelRatioF();
    return QRectF((pictureRect.topLeft() - visible.topLeft()) * toView,
                  pictureRect.size() * toView);
}

std::optional<QPoint> ZoomView::pixelAt(QPointF viewPoint) const
{
    if (m_image.isNull())
        return std::nullopt;
    const QPointF picture =
        visiblePictureRect().topLeft() + viewPoint * devicePixelRatioF() / m_scale;
    const QPoint pixel(int(std::floor(picture.x())), int(std::floor(picture.y())));
    if (!m_image.rect().contains(pixel))
        return std::nullopt;
    return pixel;
}

// The picture halved k times, made on first need from the level above.
const QImage &ZoomView::level(int k)
{
    if (m_levels.empty())
        m_levels.push_back(m_image);
    while (int(m_levels.size()) <= k) {
        const QImage &above = m_levels.back();
        m_levels.push_back(above.scaled(std::max(1, above.width() / 2),
                                        std::max(1, above.height() / 2), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation));
    }
    return m_levels[k];
}

namespace
{

// Fills what the picture leaves of `area`: the picture is drawn over the pixels it only
// partly covers, so only those wholly outside it are filled, and none is written twice.
void fillAround(QPainter &painter, const QRect &area, const QRectF &picture, const QColor &colour)
{
    const QRect inner(
        QPoint(int(std::ceil(picture.left())), int(std::ceil(picture.top()))),
        QPoint(int(std::floor(picture.right())) - 1, int(std::floor(picture.bottom())) - 1));
    const QRegion around = QRegion(area).subtracted(QRegion(inner.intersected(area)));
    for (const QRect &part : around)
        painter.fillRect(part, colour);
}

} // namespace

void ZoomView::setNumberedMarks(std::vector<NumberedMark> marks)
{
    if (marks == m_numbered)
        return;
    m_numbered = std::move(marks);
    update();
}

void ZoomView::setOverlay(std::function<void(QPainter &, const QRect &)> overlay)
{
    m_overlay = std::move(overlay);
    update();
}

void ZoomView::setCaption(std::function<void(QPainter &, const QRect &)> caption)
{
    m_caption = std::move(caption);
    update();
}

void ZoomView::setCrossHair(std::optional<QPoint> picturePixel)
{
    if (picturePixel == m_crossHair)
        return;
    m_crossHair = picturePixel;
    update(); // drawn over the kept frame: no new frame
}

void ZoomView::bringIntoView(QPoint picturePixel)
{
    if (m_image.isNull())
        return;
    // A margin of a tenth of the view, so that the pixel never sits on the edge
    // and the tip beside it has room.
    const QPointF at = viewPointOf(picturePixel);
    const QRectF room =
        QRectF(rect()).adjusted(width() / 10.0, height() / 10.0, -width() / 10.0, -height() / 10.0);
    QPointF shift;
    if (at.x() < room.left())
        shift.setX(at.x() - room.left());
    else if (at.x() > room.right())
        shift.setX(at.x() - room.right());
    if (at.y() < room.top())
        shift.setY(at.y() - room.top());
    else if (at.y() > room.bottom())
        shift.setY(at.y() - room.bottom());
    if (!shift.isNull())
        panBy(shift);
}

QPointF ZoomView::viewPointOf(QPoint picturePixel) const
{
    return targetRect(QRectF(picturePixel, QSizeF(1, 1))).center();
}

void ZoomView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * kClassroomScale);
    if (m_image.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         m_emptyText);
        return;
    }
    paintPicture(painter);
    // Over the kept frame, so that a new pin or the key needs no new frame;
    // the pins under the key, which keeps its text legible.
    for (const NumberedMark &mark : m_numbered)
        if (QRectF(m_image.rect()).contains(QPointF(mark.pixel) + QPointF(0.5, 0.5)))
            drawNumberedMark(painter, viewPointOf(mark.pixel), mark, font, kClassroomScale);
    if (m_overlay)
        m_overlay(painter, rect());
    if (m_caption)
        m_caption(painter, rect());
    paintCrossHair(painter);
}

// Across the whole view, dark and light as on the area's pictures but
// classroom-sized; where a picture pixel is drawn large, framed as well, so
// that the class sees which pixel it is.
void ZoomView::paintCrossHair(QPainter &painter) const
{
    if (!m_crossHair || !m_image.rect().contains(*m_crossHair))
        return;
    const QRectF pixel = targetRect(QRectF(*m_crossHair, QSizeF(1, 1)));
    const QPointF centre = pixel.center();
    const qreal gap = std::max(6.0 * kClassroomScale, pixel.width() / 2 + 3);
    const QRectF view(rect());
    const std::pair<Qt::GlobalColor, qreal> strokes[] = {{Qt::black, 3 * kClassroomScale},
                                                         {Qt::white, kClassroomScale}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &[color, width] : strokes) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(view.left(), centre.y(), centre.x() - gap, centre.y()));
        painter.drawLine(QLineF(centre.x() + gap, centre.y(), view.right(), centre.y()));
        painter.drawLine(QLineF(centre.x(), view.top(), centre.x(), centre.y() - gap));
        painter.drawLine(QLineF(centre.x(), centre.y() + gap, centre.x(), view.bottom()));
        if (pixel.width() >= 6) {
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(pixel.adjusted(-2, -2, 2, 2));
        }
    }
    painter.restore();
}

void ZoomView::paintPicture(QPainter &painter)
{
    const QColor background = palette().color(QPalette::Window);
    const double ratio = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    if (!m_moving && m_restFrameDrawn && m_restFrame.size() == deviceSize) {
        painter.drawImage(QPointF(0, 0), m_restFrame);
        m_drewSmoothly = true;
        return;
    }
    const QRectF shown = visiblePictureRect().intersected(QRectF(m_image.rect()));
    const QRectF target = targetRect(shown);
    // The level whose pixels are still at least as many as the screen's.
    int k = 0;
    while (m_scale * double(1 << (k + 1)) <= 1.0 &&
           std::min(m_image.width(), m_image.height()) >> (k + 1) >= 2)
        ++k;
    const QImage &source = level(k);
    const double down = double(source.width()) / m_image.width();
    const QRectF sourceRect(shown.topLeft() * down, shown.size() * down);

    // Only the visible part of the level is read, straight into the window's buffer: no copy
    // of the picture, no scaled picture in between, no pixel written twice.
    if (m_moving) {
        fillAround(painter, rect(), target, background);
        painter.drawImage(target, source, sourceRect);
        m_drewSmoothly = false;
        return;
    }
    // At rest: one smooth frame in device pixels, kept (its memory too) until the next move or
    // resize. The level is never more than twice the screen's pixels, so a bilinear draw from it
    // loses nothing; far enlarged, each picture pixel shows as a square, as when moving.
    if (m_restFrame.size() != deviceSize)
        m_restFrame = QImage(deviceSize, QImage::Format_RGB32);
    m_restFrame.setDevicePixelRatio(1.0);
    {
        QPainter framePainter(&m_restFrame);
        const QRectF deviceTarget(target.topLeft() * ratio, target.size() * ratio);
        fillAround(framePainter, m_restFrame.rect(), deviceTarget, background);
        framePainter.setRenderHint(QPainter::SmoothPixmapTransform,
                                   deviceTarget.width() < 4.0 * sourceRect.width());
        framePainter.drawImage(deviceTarget, source, sourceRect);
    }
    m_restFrame.setDevicePixelRatio(ratio);
    m_restFrameDrawn = true;
    painter.drawImage(QPointF(0, 0), m_restFrame);
    m_drewSmoothly = true;
}

void ZoomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_restFrameDrawn = false;
    if (m_fitted)
        m_scale = fitScale();
    m_scale = clampedScale(m_scale);
    if (m_fitted)
        m_centre = QPointF(m_image.width() / 2.0, m_image.height() / 2.0);
    keepInView();
    moved();
}

void ZoomView::wheelEvent(QWheelEvent *event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0.0)
        zoomBy(std::pow(kZoomStep, notches), event->position());
    event->accept();
}

void ZoomView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    case Qt::Key_Left:
        panBy(QPointF(-kPanStep * width(), 0));
        break;
    case Qt::Key_Right:
        panBy(QPointF(kPanStep * width(), 0));
        break;
    case Qt::Key_Up:
        panBy(QPointF(0, -kPanStep * height()));
        break;
    case Qt::Key_Down:
        panBy(QPointF(0, kPanStep * height()));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ZoomView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    startDrag(*event);
    m_click.pressed(false);
    event->accept();
}

void ZoomView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    startDrag(*event);
    m_click.pressed(true);
    event->accept();
}

void ZoomView::startDrag(const QMouseEvent &event)
{
    m_dragFrom = event.position();
    m_pressedAt = event.position();
    m_dragged = false;
    setCursor(Qt::ClosedHandCursor);
}

void ZoomView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragFrom && (event->buttons() & Qt::LeftButton)) {
        panBy(*m_dragFrom - event->position());
        m_dragFrom = event->position();
        m_dragged = m_dragged || (event->position() - m_pressedAt).manhattanLength() >=
                                     QGuiApplication::styleHints()->startDragDistance();
    }
    if (const auto pixel = pixelAt(event->position()))
        emit pointerAt(*pixel, event->globalPosition().toPoint());
    else
        emit pointerLeft();
    event->accept();
}

void ZoomView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragFrom.reset();
        setCursor(Qt::OpenHandCursor);
        m_click.released(m_dragged ? std::nullopt : pixelAt(event->position()));
    }
    QWidget::mouseReleaseEvent(event);
}

void ZoomView::leaveEvent(QEvent *event)
{
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

// A desktop turning dark (or light) while the view rests: the kept frame has the old background.
void ZoomView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        m_restFrameDrawn = false;
        update();
    }
    QWidget::changeEvent(event);
}
