#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// An image box: draws its picture stretched to the box, smoothly, at the
// screen's full pixel density. The picture is decoded only when the box is
// first painted, so hidden pictures cost nothing at start-up.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &resourcePath);

    // The decoded picture at its own size (decodes it if needed).
    const QImage &picture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    QImage m_picture;
    QPixmap m_scaled; // m_picture scaled to the box in device pixels
};
