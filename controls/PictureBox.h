#pragma once

#include "NumberedMark.h"
#include "SingleClick.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QMouseEvent;
class QPainter;

// An image box: draws its picture stretched to the box, smoothly, at the
// screen's full pixel density. The picture is decoded and scaled in idle time
// soon after its window's first frame is on screen, one picture a turn, so that neither
// the start nor the first showing of a picture waits for it; a box painted
// before its turn does that work there and then.
//
// With mouse tracking on, the box also tells which picture pixel is drawn
// under the pointer, disabled or not, and it can mark a picture pixel with a
// small cross. Neither touches any property the handlers use.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &resourcePath);

    // A picture made at run time instead of a source (an opened scene's),
    // drawn stretched to the box or whole with its proportions kept, the rest
    // of the box left as the background. setSource() goes back to stretching.
    // `scaled` may bring the picture already scaled for the box, made off the
    // UI thread with scaledForDrawing(); it is used if it has the size the box
    // draws at now, else the box scales the picture itself.
    // `grid`, where given, is the grid the picture stands for (a picture made
    // at the box's size of a larger scene): the pointer, the mark and the
    // proportions are then in that grid's pixels.
    void setPicture(const QImage &picture, bool keepProportions, const QImage &scaled = {},
                    QSize grid = {});
    // A picture scaled smoothly to a size in device pixels, as a box draws it.
    // Safe on any thread.
    static QImage scaledForDrawing(const QImage &picture, QSize deviceSize);
    bool keepsProportions() const { return m_keepProportions; }

    // The decoded picture at its own size (decodes it if needed).
    const QImage &picture();
    // Whether the picture has been decoded yet.
    bool isDecoded() const { return !m_picture.isNull(); }
    // Decodes the picture if needed and scales it for drawing in the box as
    // it stands; painting it then only copies pixels.
    void prepareForDisplay();
    bool isPrepared() const;
    // A pixel of the decoded picture, by its grid's pixel; none before the
    // picture is decoded.
    std::optional<QRgb> decodedPixel(QPoint picturePixel) const;

    // Draws over the picture and its numbered marks, under the cross, where
    // the picture lands in the box; nothing when null (the default) or while
    // the box has no picture.
    void setOverlay(std::function<void(QPainter &, const QRect &drawn)> overlay);

    // The picture pixel marked with a cross, if any.
    std::optional<QPoint> mark() const { return m_mark; }
    void setMark(std::optional<QPoint> picturePixel);

    // The picture pixel the keyboard points at, if any: a cross-hair across
    // the whole picture, open around the pixel, dark and light so that it
    // shows on any picture.
    std::optional<QPoint> crossHair() const { return m_crossHair; }
    void setCrossHair(std::optional<QPoint> picturePixel);
    // Where the centre of a picture pixel is drawn in the box; its size in
    // the grid's pixels (empty before the picture is decoded).
    QPointF pointOf(QPoint picturePixel) const;
    QSize gridSize() const { return m_grid.isEmpty() ? m_picture.size() : m_grid; }

    // Picture pixels marked with a small number in a colour, under the
    // overlay and the cross.
    const std::vector<NumberedMark> &numberedMarks() const { return m_numbered; }
    void setNumberedMarks(std::vector<NumberedMark> marks);

signals:
    // The pointer moved over the drawn picture, onto this picture pixel.
    void pointerAt(QPoint picturePixel, QPoint globalPos);
    // The pointer left the box, or the box was hidden under it.
    void pointerLeft();
    // A double click with the left button on the box, enabled or not.
    void doubleClicked();
    // A click with the left button on the drawn picture that no second click
    // followed within the double-click interval: told once that interval is
    // over, so that a double click is never also a click.
    void clickedOnce(QPoint picturePixel);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pointerMoved(QPointF boxPoint, QPoint globalPos);
    void pointerGone();
    QRect markRect(QPoint picturePixel) const;
    std::optional<QPoint> picturePixelUnder(QPointF boxPoint) const;
    void mouseButton(const QMouseEvent &event);
    QRect drawnRect() const; // where the picture lands in the box

    QString m_source;
    QImage m_picture;
    QSize m_grid;     // empty: the picture's own
    QPixmap m_scaled; // m_picture scaled to the box in device pixels
    std::optional<QPoint> m_mark;
    std::optional<QPoint> m_crossHair;
    std::vector<NumberedMark> m_numbered;
    SingleClick m_click{[this](QPoint pixel) { emit clickedOnce(pixel); }};
    std::function<void(QPainter &, const QRect &)> m_overlay;
    bool m_pointerInside = false;
    bool m_keepProportions = false;
};
