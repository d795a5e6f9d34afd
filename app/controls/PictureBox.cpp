/*
 * Shows an image file stretched over the whole box, decoding it on first need and keeping the
 * stretched pixmap until the box's size or pixel ratio changes.
 */
#include "PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Each paint covers the box, with the picture or the window colour, so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setSource(const QString &resourcePath)
{
    m_source = resourcePath;
    m_picture = QImage();
    m_scaled = QPixmap();
    update();
}

const QImage &PictureBox::picture()
{
    if (m_picture.isNull() && !m_source.isEmpty())
        m_picture = QImage(m_source);
    return m_picture;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage &image = picture();
    if (image.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // E.g. a 100 × 50 box at ratio 1.5 scales to 150 × 75, and the pixmap's ratio draws it back at
    // 100 × 50.
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    if (m_scaled.isNull() || m_scaled.size() != deviceSize) {
        m_scaled = QPixmap::fromImage(
            image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(0, 0, m_scaled);
}
