// Band files in JPEG 2000 (JP2 and raw codestreams), read from the smallest
// resolution level that covers the working grid, a band of tiles at a time.
#include "ReaderSupport.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <openjpeg.h>
#include <vector>

namespace
{

extern "C" void opjError(const char *message, void *user)
{
    auto *text = static_cast<QString *>(user);
    if (text->isEmpty())
        *text = QString::fromLocal8Bit(message).trimmed();
}

extern "C" void opjQuiet(const char *, void *) {}

// One decoder with its file stream, freed together.
struct OpjSession {
    opj_stream_t *stream = nullptr;
    opj_codec_t *codec = nullptr;
    opj_image_t *image = nullptr;
    ~OpjSession()
    {
        if (image)
            opj_image_destroy(image);
        if (codec)
            opj_destroy_codec(codec);
        if (stream)
            opj_stream_destroy(stream);
    }

    bool open(const QString &path, OPJ_CODEC_FORMAT format, QString *libError)
    {
        stream = opj_stream_create_default_file_stream(QFile::encodeName(path).constData(), 1);
        codec = opj_create_decompress(format);
        if (!stream || !codec)
            return false;
        opj_set_error_handler(codec, opjError, libError);
        opj_set_warning_handler(codec, opjQuiet, nullptr);
        opj_set_info_handler(codec, opjQuiet, nullptr);
        opj_dparameters_t parameters;
        opj_set_default_decoder_parameters(&parameters);
        return opj_setup_decoder(codec, &parameters) && opj_read_header(stream, codec, &image) &&
               image && image->numcomps > 0;
    }
};

OPJ_UINT32 ceilDivPow2(OPJ_UINT32 value, int power)
{
    return OPJ_UINT32((quint64(value) + (quint64(1) << power) - 1) >> power);
}

class Jpeg2000Reader : public BandReader
{
public:
    Jpeg2000Reader(const QString &path, OPJ_CODEC_FORMAT format) : m_path(path), m_format(format) {}

    bool open(QString *error)
    {
        OpjSession session;
        if (!session.open(m_path, m_format, &m_libError)) {
            *error = corruptClause(m_libError);
            return false;
        }
        const opj_image_t *image = session.image;
        m_x0 = image->x0;
        m_y0 = image->y0;
        m_x1 = image->x1;
        m_y1 = image->y1;
        const opj_image_comp_t &c = image->comps[0];
        if (c.w > uint32_t(INT32_MAX) || c.h > uint32_t(INT32_MAX) || c.prec == 0 || c.prec > 31) {
            *error = corruptClause(ReaderTexts::tr("tamaño o profundidad imposibles"));
            return false;
        }
        for (OPJ_UINT32 i = 0; i < image->numcomps; ++i) {
            if (image->comps[i].dx != 1 || image->comps[i].dy != 1) {
                *error = ReaderTexts::tr("tiene componentes submuestreadas, como una imagen en "
                                         "color; se espera una banda por componente");
                return false;
            }
        }
        m_header.size = QSize(int(c.w), int(c.h));
        m_header.samples = int(image->numcomps);
        using T = BandValues::Type;
        m_header.type = c.prec <= 8    ? (c.sgnd ? T::Int8 : T::UInt8)
                        : c.prec <= 16 ? (c.sgnd ? T::Int16 : T::UInt16)
                                       : (c.sgnd ? T::Int32 : T::UInt32);
        m_resolutions = 1;
        if (opj_codestream_info_v2_t *info = opj_get_cstr_info(session.codec)) {
            if (info->m_default_tile_info.tccp_info)
                m_resolutions = int(std::clamp<OPJ_UINT32>(
                    info->m_default_tile_info.tccp_info[0].numresolutions, 1, 32));
            if (info->th > 1 && info->tdy > 0 && info->ty0 == 0 && m_y0 == 0)
                m_tileHeight = info->tdy;
            opj_destroy_cstr_info(&info);
        }
        return true;
    }

    bool read(int sample, BandValues &out, const std::atomic<bool> &cancel,
              const std::function<void(double)> &progress) override
    {
        std::vector<QSize> levels;
        for (int r = 0; r < m_resolutions; ++r)
            levels.emplace_back(int(ceilDivPow2(m_x1, r) - ceilDivPow2(m_x0, r)),
                                int(ceilDivPow2(m_y1, r) - ceilDivPow2(m_y0, r)));
        const int reduce = pickLevel(levels, QSize(out.width(), out.height()));
        readSize = levels[reduce];
        const std::vector<int> columns = nearestIndices(out.width(), readSize.width());
        const std::vector<int> rows = nearestIndices(out.height(), readSize.height());

        // Decode by rows of tiles where there are several (memory for one
        // row of tiles, and a cancel heard between them), else the whole
        // level where it fits, else bands of rows: each a decode area of its
        // own, which tiles and code-blocks allow.
        const qint64 rowBytes = qint64(readSize.width()) * 4;
        qint64 rowsPerChunk = std::max<qint64>(1, kDecodeBudget / rowBytes);
        // Each row of tiles reopens the file and passes the tiles above it,
        // so a file of thousands of thin rows is taken by a few rows at once.
        constexpr qint64 kMostChunks = 64;
        if (m_tileHeight)
            rowsPerChunk = std::clamp<qint64>(
                std::max<qint64>(qint64(m_tileHeight) >> reduce,
                                 (readSize.height() + kMostChunks - 1) / kMostChunks),
                1, rowsPerChunk);
        if (rowBytes > kDecodeBudget) {
            error = tooLargeClause(readSize, rowBytes);
            return false;
        }
        const int bytes = out.bytesPerValue();
        int gy = 0;
        while (gy < out.height()) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            const qint64 chunkTop = rows[gy] / rowsPerChunk * rowsPerChunk;
            const qint64 chunkEnd = std::min<qint64>(readSize.height(), chunkTop + rowsPerChunk);
            OpjSession session;
            OPJ_UINT32 component = OPJ_UINT32(sample);
            bool ok = session.open(m_path, m_format, &m_libError) &&
                      opj_set_decoded_resolution_factor(session.codec, OPJ_UINT32(reduce)) &&
                      opj_set_decoded_components(session.codec, 1, &component, OPJ_FALSE);
            const bool whole = chunkTop == 0 && chunkEnd == readSize.height();
            if (ok && !whole) {
                // Decode areas are given on the full-resolution grid.
                const OPJ_INT32 top = OPJ_INT32(std::min<quint64>(
                    m_y1, (quint64(ceilDivPow2(m_y0, reduce)) + chunkTop) << reduce));
                const OPJ_INT32 bottom = OPJ_INT32(std::min<quint64>(
                    m_y1, (quint64(ceilDivPow2(m_y0, reduce)) + chunkEnd) << reduce));
                ok = opj_set_decode_area(session.codec, session.image, OPJ_INT32(m_x0), top,
                                         OPJ_INT32(m_x1), bottom);
            }
            ok = ok && opj_decode(session.codec, session.stream, session.image) &&
                 opj_end_decompress(session.codec, session.stream);
            if (!ok || session.image->numcomps < 1) {
                error = corruptClause(m_libError);
                return false;
            }
            const opj_image_comp_t &c = session.image->comps[0];
            const qint64 originX = ceilDivPow2(m_x0, reduce);
            const qint64 originY = ceilDivPow2(m_y0, reduce);
            // The component's origin stays on the full grid; its size is
            // the level's.
            const qint64 left = qint64(ceilDivPow2(c.x0, reduce)) - originX;
            const qint64 top = qint64(ceilDivPow2(c.y0, reduce)) - originY;
            if (!c.data || left > 0 || qint64(c.w) + left < readSize.width() || top > chunkTop) {
                error = corruptClause(m_libError);
                return false;
            }
            const qint64 bottom = top + qint64(c.h);
            for (; gy < out.height() && rows[gy] < bottom && rows[gy] < chunkEnd; ++gy) {
                const OPJ_INT32 *line = c.data + (rows[gy] - top) * qint64(c.w) - left;
                unsigned char *gridRow = out.data() + std::size_t(gy) * out.width() * bytes;
                storeLine(line, columns, gridRow, out.type());
            }
            if (gy < out.height() && rows[gy] < chunkEnd) {
                error = corruptClause(m_libError);
                return false;
            }
            if (progress)
                progress(double(gy) / out.height());
        }
        return true;
    }

private:
    template <typename V>
    static void store(const OPJ_INT32 *line, const std::vector<int> &columns, unsigned char *row)
    {
        for (std::size_t gx = 0; gx < columns.size(); ++gx) {
            const V v = V(line[columns[gx]]);
            std::memcpy(row + gx * sizeof(V), &v, sizeof(V));
        }
    }

    static void storeLine(const OPJ_INT32 *line, const std::vector<int> &columns,
                          unsigned char *row, BandValues::Type type)
    {
        using T = BandValues::Type;
        switch (type) {
        case T::UInt8:
            return store<quint8>(line, columns, row);
        case T::Int8:
            return store<qint8>(line, columns, row);
        case T::UInt16:
            return store<quint16>(line, columns, row);
        case T::Int16:
            return store<qint16>(line, columns, row);
        case T::UInt32:
            return store<quint32>(line, columns, row);
        default:
            return store<qint32>(line, columns, row);
        }
    }

    QString m_path;
    OPJ_CODEC_FORMAT m_format;
    QString m_libError;
    OPJ_UINT32 m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    int m_resolutions = 1;
    OPJ_UINT32 m_tileHeight = 0; // on the full grid, where rows of tiles start at the top
};

} // namespace

std::unique_ptr<BandReader> openJpeg2000(const QString &path, bool jp2, QString *error)
{
    auto reader = std::make_unique<Jpeg2000Reader>(path, jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
    if (!reader->open(error))
        return nullptr;
    return reader;
}
