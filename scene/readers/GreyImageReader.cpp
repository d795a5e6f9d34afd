// Grey band pictures in PNG and JPEG, as web viewers export them, read
// through Qt's image plugins.
#include "ReaderSupport.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>

namespace
{

class QtImageReader : public BandReader
{
public:
    QtImageReader(const QString &path, bool jpeg) : m_path(path), m_jpeg(jpeg) {}

    bool open(Opening opening, QString *error)
    {
        QImageReader reader(m_path);
        const QSize size = reader.size();
        if (!size.isValid()) {
            *error = corruptClause(reader.errorString());
            return false;
        }
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        if (bytes > kDecodeBudget) {
            *error = tooLargeClause(size, bytes);
            return false;
        }
        m_header.size = size;
        m_header.samples = 1;
        // A JPEG that stops before its end marker decodes with its last
        // lines made up; refuse it like any other truncated file.
        if (m_jpeg && !endsWithJpegMarker()) {
            *error = corruptClause(ReaderTexts::tr("falta el final del JPEG"));
            return false;
        }
        m_header.type = reader.imageFormat() == QImage::Format_Grayscale16
                            ? BandValues::Type::UInt16
                            : BandValues::Type::UInt8;
        // A whole decode is the only way these formats read. A load decodes
        // now, so that a colour picture is told before any other band is
        // compared with it; a look at the file (the dialog's, on the
        // window's thread) stops at the header.
        if (opening == Opening::Whole && !decode()) {
            *error = this->error;
            return false;
        }
        return true;
    }

    bool read(int, BandValues &out, const std::atomic<bool> &,
              const std::function<void(double)> &) override
    {
        if (m_image.isNull() && !decode())
            return false;
        readSize = m_image.size();
        const std::vector<int> columns = nearestIndices(out.width(), readSize.width());
        const std::vector<int> rows = nearestIndices(out.height(), readSize.height());
        for (int gy = 0; gy < out.height(); ++gy) {
            const uchar *line = m_image.constScanLine(rows[gy]);
            unsigned char *row = out.data() + std::size_t(gy) * out.width() * out.bytesPerValue();
            for (int gx = 0; gx < out.width(); ++gx) {
                const int x = columns[gx];
                switch (m_image.format()) {
                case QImage::Format_Grayscale16:
                    std::memcpy(row + 2 * gx, line + 2 * x, 2);
                    break;
                case QImage::Format_Grayscale8:
                    row[gx] = line[x];
                    break;
                default:
                    row[gx] = uchar(qGray(reinterpret_cast<const QRgb *>(line)[x]));
                }
            }
        }
        m_image = QImage(); // read once
        return true;
    }

private:
    // The image is small enough (checked on opening); its pixels come in the
    // band's type, colour pictures only where their channels are equal.
    bool decode()
    {
        QImageReader reader(m_path);
        reader.setAutoTransform(false);
        if (!reader.read(&m_image)) {
            error = corruptClause(reader.errorString());
            return false;
        }
        if (m_image.size() != m_header.size) {
            error = corruptClause(QString());
            return false;
        }
        if (m_header.type == BandValues::Type::UInt16) {
            m_image = m_image.convertToFormat(QImage::Format_Grayscale16);
            return true;
        }
        if (m_image.format() == QImage::Format_Grayscale8)
            return true;
        m_image = m_image.convertToFormat(QImage::Format_RGB32);
        if (!isGrey(m_image)) {
            error = ReaderTexts::tr("es una imagen en color (sus canales rojo, verde y azul "
                                    "difieren); se espera una sola banda, en gris");
            return false;
        }
        return true;
    }

    bool endsWithJpegMarker() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const qint64 tail = std::min<qint64>(file.size(), 4096);
        file.seek(file.size() - tail);
        return file.read(tail).contains(QByteArrayLiteral("\xFF\xD9"));
    }

    // Grey pictures stored as colour have equal channels; a JPEG's chroma
    // compression leaves them a few levels apart, never far apart.
    bool isGrey(const QImage &rgb) const
    {
        const int tolerance = m_jpeg ? 12 : 0;
        qint64 far = 0;
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
                const int spread = std::max({r, g, b}) - std::min({r, g, b});
                if (spread > tolerance)
                    ++far;
            }
        }
        // A JPEG may have a few blocks of ringing at sharp edges.
        return m_jpeg ? far * 1000 <= qint64(rgb.width()) * rgb.height() : far == 0;
    }

    QString m_path;
    bool m_jpeg;
    QImage m_image;
};

} // namespace

std::unique_ptr<BandReader> openGreyImage(const QString &path, bool jpeg, Opening opening,
                                          QString *error)
{
    auto reader = std::make_unique<QtImageReader>(path, jpeg);
    if (!reader->open(opening, error))
        return nullptr;
    return reader;
}
