#pragma once

#include "NumberedMark.h"
#include "SingleClick.h"

#include <QBasicTimer>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

// A picture shown large: at first the largest size that fits, then zoomed
// with the wheel (around the pointer) or + and − (around the view's centre),
// panned by dragging or with the arrow keys, back to fit or to one picture
// pixel per screen pixel. While it moves it draws with the nearest pixel from
// a pyramid of halved copies, so a frame costs the same at any zoom; at rest
// it draws smoothly once and keeps that frame.
class QPainter;

class ZoomView : public QWidget
{
    Q_OBJECT

public:
    // The largest zoom: screen (device) pixels per picture pixel.
    static constexpr double kMostDevicePixelsPerPixel = 16.0;
    // What is written or marked over the view (its empty text, the numbered marks, a key,
    // the probe's tip), against the window's: to be read across a classroom.
    static constexpr double kClassroomScale = 1.5;

    explicit ZoomView(QWidget *parent = nullptr);

    // A new picture keeps the zoom and the centre when it has the size of the
    // one before (the next composite of the same scene); a null one shows
    // nothing and keeps them too.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // What the view says while it has no picture, in the middle of the view.
    void setEmptyText(const QString &text);

    // Screen (device) pixels per picture pixel.
    double devicePixelsPerPixel() const { return m_scale; }
    // The picture point at the view's centre.
    QPointF centre() const { return m_centre; }
    bool isFitted() const { return m_fitted; }
    // The picture pixel drawn under a point of the view, if the picture is there.
    std::optional<QPoint> pixelAt(QPointF viewPoint) const;

    void fit();
    void actualSize();
    // Zooms by `factor`, keeping the picture point under `viewPoint` where it is.
    void zoomBy(double factor, QPointF viewPoint);
    void zoomIn();
    void zoomOut();
    // Moves the picture by a fraction of the view's size (positive: towards
    // the picture's right and bottom edges come into view).
    void panBy(QPointF viewPixels);

    // Draws over the view and its numbered marks, wherever the picture is
    // zoomed or panned (a key to its colours); nothing when null.
    void setOverlay(std::function<void(QPainter &, const QRect &view)> overlay);
    bool hasOverlay() const { return bool(m_overlay); }
    // Draws over the top of the view, after the overlay (what the picture is); nothing when null.
    void setCaption(std::function<void(QPainter &, const QRect &view)> caption);

    // Picture pixels marked with a number, drawn over the picture (under the
    // overlay) wherever it is zoomed or panned, larger than on the area's
    // pictures to be seen across a classroom.
    const std::vector<NumberedMark> &numberedMarks() const { return m_numbered; }
    void setNumberedMarks(std::vector<NumberedMark> marks);

    // The picture pixel the keyboard points at, if any: a cross-hair across the
    // view, open around the pixel (framed where it is drawn large).
    std::optional<QPoint> crossHair() const { return m_crossHair; }
    void setCrossHair(std::optional<QPoint> picturePixel);
    // Pans, as little as it takes, so that a picture pixel lies inside the
    // view and away from its edges.
    void bringIntoView(QPoint picturePixel);
    // Where the centre of a picture pixel is in the view now.
    QPointF viewPointOf(QPoint picturePixel) const;

    // Whether the last frame was drawn smoothly (at rest) or with the nearest
    // pixel (while moving).
    bool drewSmoothly() const { return m_drewSmoothly; }

signals:
    void zoomChanged();
    // The pointer moved over the picture, onto this picture pixel.
    void pointerAt(QPoint picturePixel, QPoint globalPos);
    void pointerLeft();
    // A single click on the picture, not a drag nor the first of a double
    // click: emitted once the double-click interval has passed.
    void clickedOnce(QPoint picturePixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    double fitScale() const;
    double clampedScale(double scale) const;
    void keepInView(std::optional<QPointF> from = std::nullopt);
    QSizeF halfViewInPicture() const;
    void moved();
    void paintPicture(QPainter &painter);
    void startDrag(const QMouseEvent &event);
    void paintCrossHair(QPainter &painter) const;
    const QImage &level(int k);
    QRectF visiblePictureRect() const;                  // in picture pixels
    QRectF targetRect(const QRectF &pictureRect) const; // in view (logical) pixels

    QImage m_image;
    QString m_emptyText;
    QSize m_lastSize;             // of the last picture shown, to keep the zoom for one of its size
    std::vector<QImage> m_levels; // m_levels[k]: the picture halved k times
    double m_scale = 1.0;         // device pixels per picture pixel
    QPointF m_centre;             // picture point at the view's centre
    bool m_fitted = true;
    bool m_moving = false;
    bool m_drewSmoothly = false;
    QBasicTimer m_rest; // runs while the view moves; at its end the frame is drawn smoothly
    QImage
        m_restFrame; // the last smooth frame, reused while nothing moves; its memory, for the next
    bool m_restFrameDrawn = false;
    std::optional<QPointF> m_dragFrom;
    QPointF m_pressedAt;    // where the left button went down
    bool m_dragged = false; // since then, further than a click's wobble
    SingleClick m_click{[this](QPoint pixel) { emit clickedOnce(pixel); }};
    std::vector<NumberedMark> m_numbered;
    std::optional<QPoint> m_crossHair;
    std::function<void(QPainter &, const QRect &)> m_overlay;
    std::function<void(QPainter &, const QRect &)> m_caption;
};
