#include "PictureBox.h"

#include "IdleTurns.h"
#include "NumberedMark.h"
#include "PictureGeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QStyleHints>
#include <utility>

namespace
{

// Arms of the mark, in logical pixels from the marked point. The centre stays
// open so the marked pixel itself can be seen.
constexpr qreal kMarkInner = 2;
constexpr qreal kMarkOuter = 6;

// A dark cross with a light one inside it, so that it shows on sea and cloud
// alike.
void drawMark(QPainter &painter, QPointF centre)
{
    const std::pair<Qt::GlobalColor, qreal> strokes[] = {{Qt::black, 3}, {Qt::white, 1}};
    for (const auto &[color, width] : strokes) {
        const qreal rim = (width - 1) / 2; // the dark stroke reaches past the light one
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        for (const QPointF direction :
             {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            painter.drawLine(QLineF(centre + direction * (kMarkInner - rim),
                                    centre + direction * (kMarkOuter + rim)));
    }
}

// The keyboard's cross-hair: from edge to edge of the picture, so that the eye
// finds it at once, with the same dark and light strokes as the mark and a
// gap as wide as the mark's arms around the pixel, which stays in sight.
void drawCrossHair(QPainter &painter, const QRectF &drawn, QPointF centre)
{
    const qreal gap = kMarkOuter;
    const std::pair<Qt::GlobalColor, qreal> strokes[] = {{Qt::black, 3}, {Qt::white, 1}};
    for (const auto &[color, width] : strokes) {
        const qreal rim = (width - 1) / 2;
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(drawn.left(), centre.y(), centre.x() - gap + rim, centre.y()));
        painter.drawLine(QLineF(centre.x() + gap - rim, centre.y(), drawn.right(), centre.y()));
        painter.drawLine(QLineF(centre.x(), drawn.top(), centre.x(), centre.y() - gap + rim));
        painter.drawLine(QLineF(centre.x(), centre.y() + gap - rim, centre.x(), drawn.bottom()));
    }
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setSource(const QString &resourcePath)
{
    m_source = resourcePath;
    m_picture = QImage();
    m_grid = QSize();
    m_scaled = QPixmap();
    m_keepProportions = false;
    update();
    if (!m_source.isEmpty())
        IdleTurns::of(window())->add([box = QPointer<PictureBox>(this)] {
            if (!box || box->isPrepared())
                return false;
            box->prepareForDisplay();
            return true;
        });
}

void PictureBox::setPicture(const QImage &picture, bool keepProportions, const QImage &scaled,
                            QSize grid)
{
    m_source.clear();
    m_picture = picture;
    m_grid = grid;
    m_scaled = QPixmap();
    m_keepProportions = keepProportions;
    const qreal ratio = devicePixelRatioF();
    if (!scaled.isNull() &&
        scaled.size() == drawnDeviceSize(size(), ratio, gridSize(), keepProportions)) {
        m_scaled = QPixmap::fromImage(scaled);
        m_scaled.setDevicePixelRatio(ratio);
    }
    update();
}

QImage PictureBox::scaledForDrawing(const QImage &picture, QSize deviceSize)
{
    // Grey is scaled as RGB: the same pixels, but Qt's smooth scaling of grey
    // takes a path several times slower.
    const QImage source = picture.format() == QImage::Format_Grayscale8
                              ? picture.convertToFormat(QImage::Format_RGB32)
                              : picture;
    return source.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PictureBox::setOverlay(std::function<void(QPainter &, const QRect &)> overlay)
{
    m_overlay = std::move(overlay);
    update();
}

QRect PictureBox::drawnRect() const
{
    return m_keepProportions ? fittedRect(size(), gridSize()) : rect();
}

const QImage &PictureBox::picture()
{
    if (m_picture.isNull() && !m_source.isEmpty())
        m_picture = QImage(m_source);
    return m_picture;
}

std::optional<QRgb> PictureBox::decodedPixel(QPoint picturePixel) const
{
    if (!m_grid.isEmpty() && !m_picture.isNull()) {
        if (!QRect(QPoint(0, 0), m_grid).contains(picturePixel))
            return std::nullopt;
        picturePixel = {picturePixel.x() * m_picture.width() / m_grid.width(),
                        picturePixel.y() * m_picture.height() / m_grid.height()};
    }
    if (!m_picture.valid(picturePixel))
        return std::nullopt;
    return m_picture.pixel(picturePixel);
}

QRect PictureBox::markRect(QPoint picturePixel) const
{
    if (m_picture.isNull())
        return rect(); // not drawn yet: its first paint covers the whole box
    const QRect drawn = drawnRect();
    const QPointF centre = drawn.topLeft() + boxPointOf(picturePixel, drawn.size(), gridSize());
    const qreal reach = kMarkOuter + 2;
    return QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)).toAlignedRect();
}

void PictureBox::setMark(std::optional<QPoint> picturePixel)
{
    if (picturePixel == m_mark)
        return;
    if (m_mark)
        update(markRect(*m_mark));
    m_mark = picturePixel;
    if (m_mark)
        update(markRect(*m_mark));
}

void PictureBox::setCrossHair(std::optional<QPoint> picturePixel)
{
    if (picturePixel == m_crossHair)
        return;
    m_crossHair = picturePixel;
    update(); // its lines cross the whole picture
}

QPointF PictureBox::pointOf(QPoint picturePixel) const
{
    const QRect drawn = drawnRect();
    return drawn.topLeft() + boxPointOf(picturePixel, drawn.size(), gridSize());
}

void PictureBox::setNumberedMarks(std::vector<NumberedMark> marks)
{
    if (marks == m_numbered)
        return;
    m_numbered = std::move(marks);
    update();
}

std::optional<QPoint> PictureBox::picturePixelUnder(QPointF boxPoint) const
{
    const QRect drawn = drawnRect();
    if (m_picture.isNull() || !QRectF(drawn).contains(boxPoint))
        return std::nullopt;
    return picturePixelAt(boxPoint - drawn.topLeft(), drawn.size(), devicePixelRatioF(),
                          gridSize());
}

void PictureBox::mouseButton(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_click.pressed(event.type() == QEvent::MouseButtonDblClick);
        break;
    case QEvent::MouseButtonRelease:
        m_click.released(picturePixelUnder(event.position()));
        break;
    default:
        break;
    }
}

bool PictureBox::event(QEvent *event)
{
    // Looked at before the base class, which drops the mouse events of a
    // disabled box: the band pictures are disabled and still answer.
    switch (event->type()) {
    case QEvent::MouseMove:
        if (hasMouseTracking()) {
            const auto *move = static_cast<QMouseEvent *>(event);
            pointerMoved(move->position(), move->globalPosition().toPoint());
        }
        break;
    case QEvent::Leave:
        pointerGone();
        break;
    case QEvent::MouseButtonDblClick:
        mouseButton(*static_cast<QMouseEvent *>(event));
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            emit doubleClicked();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        mouseButton(*static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Hide:
        m_click.cancel();
        pointerGone();
        setMark(std::nullopt);
        setCrossHair(std::nullopt);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PictureBox::pointerMoved(QPointF boxPoint, QPoint globalPos)
{
    // Only a picture already drawn is read; a move never decodes one.
    const QRect drawn = drawnRect();
    if (m_picture.isNull() || !QRectF(drawn).contains(boxPoint)) {
        pointerGone();
        return;
    }
    m_pointerInside = true;
    emit pointerAt(*picturePixelUnder(boxPoint), globalPos);
}

void PictureBox::pointerGone()
{
    if (!m_pointerInside)
        return;
    m_pointerInside = false;
    emit pointerLeft();
}

bool PictureBox::isPrepared() const
{
    return !m_scaled.isNull() && m_scaled.size() == drawnDeviceSize(size(), devicePixelRatioF(),
                                                                    gridSize(), m_keepProportions);
}

void PictureBox::prepareForDisplay()
{
    if (picture().isNull() || isPrepared())
        return;
    const qreal ratio = devicePixelRatioF();
    m_scaled = QPixmap::fromImage(
        scaledForDrawing(m_picture, drawnDeviceSize(size(), ratio, gridSize(), m_keepProportions)));
    m_scaled.setDevicePixelRatio(ratio);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    prepareForDisplay();
    if (m_picture.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const QRect drawn = drawnRect();
    if (drawn != rect()) // a scene that is not square: the rest is the frame's background
        painter.fillRect(rect(), palette().window());
    painter.drawPixmap(drawn.topLeft(), m_scaled);
    // The pins under the overlay: a key or a legend keeps its text legible,
    // and a pin under its veil still shows through.
    for (const NumberedMark &mark : m_numbered)
        drawNumberedMark(painter,
                         drawn.topLeft() + boxPointOf(mark.pixel, drawn.size(), m_picture.size()),
                         mark, font());
    if (m_overlay)
        m_overlay(painter, drawn);
    if (m_mark)
        drawMark(painter, drawn.topLeft() + boxPointOf(*m_mark, drawn.size(), gridSize()));
    if (m_crossHair)
        drawCrossHair(painter, drawn, pointOf(*m_crossHair));
}
