#include "Composite.h"

#include <array>
#include <utility>

QImage makeComposite(const QImage &onRed, const QImage &onGreen, const QImage &onBlue,
                     QImage memory)
{
    const QSize size = onRed.size();
    QImage composite = std::move(memory);
    if (composite.size() != size || composite.format() != QImage::Format_RGB32)
        composite = QImage(size, QImage::Format_RGB32);
    const std::array<QImage, 3> grey{onRed.convertToFormat(QImage::Format_Grayscale8),
                                     onGreen.convertToFormat(QImage::Format_Grayscale8),
                                     onBlue.convertToFormat(QImage::Format_Grayscale8)};
    for (int y = 0; y < size.height(); ++y) {
        const uchar *red = grey[0].constScanLine(y);
        const uchar *green = grey[1].constScanLine(y);
        const uchar *blue = grey[2].constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(composite.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            out[x] = qRgb(red[x], green[x], blue[x]);
    }
    return composite;
}
