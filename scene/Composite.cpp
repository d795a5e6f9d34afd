#include "Composite.h"

#include "NoData.h"

#include <utility>

QImage makeComposite(const QImage &onRed, const QImage &onGreen, const QImage &onBlue,
                     QImage memory, const std::array<bool, 3> &marksNoData)
{
    const QSize size = onRed.size();
    QImage composite = std::move(memory);
    if (composite.size() != size || composite.format() != QImage::Format_RGB32)
        composite = QImage(size, QImage::Format_RGB32);
    const std::array<QImage, 3> grey{onRed.convertToFormat(QImage::Format_Grayscale8),
                                     onGreen.convertToFormat(QImage::Format_Grayscale8),
                                     onBlue.convertToFormat(QImage::Format_Grayscale8)};
    // A level the guns never mark no data at, for a gun that marks none.
    const int never = kNoDataLevel + 256;
    const int redMark = marksNoData[0] ? kNoDataLevel : never;
    const int greenMark = marksNoData[1] ? kNoDataLevel : never;
    const int blueMark = marksNoData[2] ? kNoDataLevel : never;
    for (int y = 0; y < size.height(); ++y) {
        const uchar *red = grey[0].constScanLine(y);
        const uchar *green = grey[1].constScanLine(y);
        const uchar *blue = grey[2].constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(composite.scanLine(y));
        if (!marksNoData[0] && !marksNoData[1] && !marksNoData[2]) {
            for (int x = 0; x < size.width(); ++x)
                out[x] = qRgb(red[x], green[x], blue[x]);
            continue;
        }
        for (int x = 0; x < size.width(); ++x)
            out[x] = red[x] == redMark || green[x] == greenMark || blue[x] == blueMark
                         ? kNoDataColour
                         : qRgb(red[x], green[x], blue[x]);
    }
    return composite;
}
