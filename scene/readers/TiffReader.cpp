// Band files in TIFF and GeoTIFF, read strip by strip or tile by tile from
// the smallest overview that covers the working grid.
#include "ReaderSupport.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <tiffio.h>
#include <vector>

namespace
{

constexpr int kGeoPixelScaleTag = 33550;
constexpr int kGeoTiePointsTag = 33922;

extern "C" int tiffError(TIFF *, void *user, const char *module, const char *fmt, va_list ap)
{
    auto *text = static_cast<QString *>(user);
    if (text->isEmpty()) {
        char buffer[512];
        std::vsnprintf(buffer, sizeof buffer, fmt, ap);
        *text = module && *module ? QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(module),
                                                                 QString::fromLocal8Bit(buffer))
                                  : QString::fromLocal8Bit(buffer);
    }
    return 1;
}

extern "C" int tiffWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1; // unknown tags and the like: nothing the teacher can act on
}

TIFFExtendProc previousExtender = nullptr;

extern "C" void extendTags(TIFF *tif)
{
    static const TIFFFieldInfo geoTags[] = {
        {ttag_t(kGeoPixelScaleTag), -1, -1, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1,
         const_cast<char *>("ModelPixelScale")},
        {ttag_t(kGeoTiePointsTag), -1, -1, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1,
         const_cast<char *>("ModelTiepoint")},
        {ttag_t(TIFFTAG_GDAL_NODATA), -1, -1, TIFF_ASCII, FIELD_CUSTOM, 1, 0,
         const_cast<char *>("GDALNoDataValue")},
    };
    TIFFMergeFieldInfo(tif, geoTags, sizeof geoTags / sizeof geoTags[0]);
    if (previousExtender)
        previousExtender(tif);
}

class TiffReader : public BandReader
{
public:
    ~TiffReader() override
    {
        if (m_tif)
            TIFFClose(m_tif);
    }

    bool open(const QString &path, QString *error)
    {
        registerGeoTiffTags();
        TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, &m_libError);
        TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, nullptr);
        TIFFOpenOptionsSetMaxSingleMemAlloc(options, kDecodeBudget);
        // Not memory-mapped: a mapped band would count whole in the
        // program's memory as its tiles are read.
        m_tif = TIFFOpenExt(QFile::encodeName(path).constData(), "rm", options);
        TIFFOpenOptionsFree(options);
        if (!m_tif) {
            *error = corruptClause(m_libError);
            return false;
        }
        return readHeader(error);
    }

    bool read(int sample, BandValues &out, const std::atomic<bool> &cancel,
              const std::function<void(double)> &progress) override
    {
        const QSize grid(out.width(), out.height());
        const Level &level = m_levels[pickLevel(levelSizes(), grid)];
        if (!setDirectory(level)) {
            error = corruptClause(m_libError);
            return false;
        }
        readSize = level.size;
        return TIFFIsTiled(m_tif) ? readTiles(sample, out, cancel, progress)
                                  : readLines(sample, out, cancel, progress);
    }

private:
    struct Level {
        QSize size;
        tdir_t index = 0;  // in the main chain
        toff_t subIfd = 0; // or the offset of a SubIFD
    };

    struct Layout {
        uint16_t samples = 1, bits = 8, format = SAMPLEFORMAT_UINT, planar = PLANARCONFIG_CONTIG;
        bool operator==(const Layout &) const = default;
    };

    Layout layout() const
    {
        Layout l;
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_SAMPLESPERPIXEL, &l.samples);
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_BITSPERSAMPLE, &l.bits);
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_SAMPLEFORMAT, &l.format);
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_PLANARCONFIG, &l.planar);
        return l;
    }

    QSize directorySize() const
    {
        uint32_t w = 0, h = 0;
        TIFFGetField(m_tif, TIFFTAG_IMAGEWIDTH, &w);
        TIFFGetField(m_tif, TIFFTAG_IMAGELENGTH, &h);
        if (w > uint32_t(INT32_MAX) || h > uint32_t(INT32_MAX))
            return {};
        return QSize(int(w), int(h));
    }

    std::vector<QSize> levelSizes() const
    {
        std::vector<QSize> sizes;
        for (const Level &l : m_levels)
            sizes.push_back(l.size);
        return sizes;
    }

    bool setDirectory(const Level &level)
    {
        return level.subIfd ? TIFFSetSubDirectory(m_tif, level.subIfd)
                            : TIFFSetDirectory(m_tif, level.index);
    }

    bool readHeader(QString *error)
    {
        const Layout main = layout();
        m_layout = main;
        m_header.size = directorySize();
        m_header.samples = main.samples;
        uint16_t photometric = PHOTOMETRIC_MINISBLACK;
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_PHOTOMETRIC, &photometric);
        uint16_t compression = COMPRESSION_NONE;
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_COMPRESSION, &compression);

        using T = BandValues::Type;
        const struct {
            uint16_t format, bits;
            T type;
        } types[] = {
            {SAMPLEFORMAT_UINT, 8, T::UInt8},      {SAMPLEFORMAT_INT, 8, T::Int8},
            {SAMPLEFORMAT_UINT, 16, T::UInt16},    {SAMPLEFORMAT_INT, 16, T::Int16},
            {SAMPLEFORMAT_UINT, 32, T::UInt32},    {SAMPLEFORMAT_INT, 32, T::Int32},
            {SAMPLEFORMAT_IEEEFP, 32, T::Float32}, {SAMPLEFORMAT_IEEEFP, 64, T::Float64},
        };
        bool known = false;
        for (const auto &t : types) {
            if (t.format == main.format && t.bits == main.bits) {
                m_header.type = t.type;
                known = true;
            }
        }
        if (!known) {
            *error = ReaderTexts::tr("tiene muestras de %1 bits que no se leen (formato %2); se "
                                     "esperan enteros de 8 o 16 bits o reales de 32 o 64 bits")
                         .arg(main.bits)
                         .arg(main.format);
            return false;
        }
        if (photometric == PHOTOMETRIC_PALETTE || photometric == PHOTOMETRIC_YCBCR) {
            *error = ReaderTexts::tr("es una imagen en color; se espera una sola banda, en gris");
            return false;
        }
        if (!TIFFIsCODECConfigured(compression)) {
            *error = ReaderTexts::tr("usa una compresión que no se lee (%1); se espera sin "
                                     "compresión, LZW, Deflate o ZSTD")
                         .arg(compression);
            return false;
        }
        if (m_header.size.isEmpty()) {
            *error = corruptClause(ReaderTexts::tr("tamaño imposible"));
            return false;
        }
        if (!checkChunkSize(error))
            return false;
        readGeoreferencing();

        // Reduced images: SubIFDs of the first image, then the reduced
        // images that follow it in the chain, all with the same layout.
        m_levels.push_back({m_header.size, 0, 0});
        uint16_t subCount = 0;
        toff_t *subOffsets = nullptr;
        std::vector<toff_t> subIfds;
        if (TIFFGetField(m_tif, TIFFTAG_SUBIFD, &subCount, &subOffsets) && subOffsets)
            subIfds.assign(subOffsets, subOffsets + std::min<uint16_t>(subCount, 32));
        for (toff_t offset : subIfds)
            if (TIFFSetSubDirectory(m_tif, offset))
                addLevelIfReduced({directorySize(), 0, offset});
        for (tdir_t i = 1; i < 64 && TIFFSetDirectory(m_tif, i); ++i)
            addLevelIfReduced({directorySize(), i, 0});
        m_libError.clear(); // a broken overview is skipped, not fatal
        if (!TIFFSetDirectory(m_tif, 0)) {
            *error = corruptClause(m_libError);
            return false;
        }
        return true;
    }

    void addLevelIfReduced(const Level &level)
    {
        uint32_t kind = 0;
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_SUBFILETYPE, &kind);
        if (!(kind & FILETYPE_REDUCEDIMAGE) || (kind & FILETYPE_MASK) || !(layout() == m_layout))
            return;
        if (level.size.isEmpty() || level.size.width() > m_header.size.width() ||
            level.size.height() > m_header.size.height())
            return;
        QString ignored;
        if (!checkChunkSize(&ignored))
            return;
        m_levels.push_back(level);
    }

    // Tiles are decoded whole; lines one at a time.
    bool checkChunkSize(QString *error)
    {
        const qint64 bytes =
            TIFFIsTiled(m_tif) ? qint64(TIFFTileSize64(m_tif)) : qint64(TIFFScanlineSize64(m_tif));
        if (bytes <= 0) {
            *error = corruptClause(m_libError);
            return false;
        }
        if (bytes > kDecodeBudget) {
            *error = tooLargeClause(directorySize(), bytes);
            return false;
        }
        return true;
    }

    void readGeoreferencing()
    {
        uint16_t scaleCount = 0, tieCount = 0;
        double *scale = nullptr, *tie = nullptr;
        const QString saved = m_libError;
        if (TIFFGetField(m_tif, kGeoPixelScaleTag, &scaleCount, &scale) && scale &&
            scaleCount >= 2 && TIFFGetField(m_tif, kGeoTiePointsTag, &tieCount, &tie) && tie &&
            tieCount >= 6 && std::isfinite(scale[0]) && std::isfinite(scale[1]) && scale[0] > 0 &&
            scale[1] > 0) {
            GeoExtent e;
            e.pixelWidth = scale[0];
            e.pixelHeight = scale[1];
            e.left = tie[3] - tie[0] * scale[0];
            e.top = tie[4] + tie[1] * scale[1];
            e.right = e.left + m_header.size.width() * scale[0];
            e.bottom = e.top - m_header.size.height() * scale[1];
            if (std::isfinite(e.left) && std::isfinite(e.top) && std::isfinite(e.right) &&
                std::isfinite(e.bottom))
                m_header.extent = e;
        }
        char *noData = nullptr;
        if (TIFFGetField(m_tif, TIFFTAG_GDAL_NODATA, &noData) && noData) {
            bool ok = false;
            const double value = QString::fromLatin1(noData).trimmed().toDouble(&ok);
            if (ok)
                m_header.noData = value;
        }
        m_libError = saved;
    }

    // Copies the chosen sample of the grid's columns from one decoded line.
    void copyLine(const unsigned char *line, const std::vector<int> &columns, int firstGridX,
                  int endGridX, int columnOffset, int pixelStride, int sampleOffset,
                  unsigned char *gridRow, int bytes) const
    {
        for (int gx = firstGridX; gx < endGridX; ++gx)
            std::memcpy(gridRow + std::size_t(gx) * bytes,
                        line + std::size_t(columns[gx] - columnOffset) * pixelStride + sampleOffset,
                        bytes);
    }

    bool readLines(int sample, BandValues &out, const std::atomic<bool> &cancel,
                   const std::function<void(double)> &progress)
    {
        const int bytes = out.bytesPerValue();
        const bool separate = m_layout.planar == PLANARCONFIG_SEPARATE;
        const int pixelStride = separate ? bytes : bytes * m_layout.samples;
        const int sampleOffset = separate ? 0 : bytes * sample;
        const std::vector<int> columns = nearestIndices(out.width(), readSize.width());
        const std::vector<int> rows = nearestIndices(out.height(), readSize.height());
        const qint64 lineBytes = TIFFScanlineSize64(m_tif);
        if (lineBytes < qint64(readSize.width()) * pixelStride || lineBytes > kDecodeBudget) {
            error = corruptClause(m_libError);
            return false;
        }
        std::vector<unsigned char> line(static_cast<std::size_t>(lineBytes));
        int decoded = -1;
        for (int gy = 0; gy < out.height(); ++gy) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            // Compressed strips decode forward only, so every line up to the
            // wanted one passes through; the last one stays in `line`.
            while (decoded < rows[gy]) {
                ++decoded;
                if (TIFFReadScanline(m_tif, line.data(), uint32_t(decoded),
                                     uint16_t(separate ? sample : 0)) < 0) {
                    error = corruptClause(m_libError);
                    return false;
                }
            }
            copyLine(line.data(), columns, 0, out.width(), 0, pixelStride, sampleOffset,
                     out.data() + std::size_t(gy) * out.width() * bytes, bytes);
            if (progress && gy % 64 == 0)
                progress(double(gy) / out.height());
        }
        return true;
    }

    bool readTiles(int sample, BandValues &out, const std::atomic<bool> &cancel,
                   const std::function<void(double)> &progress)
    {
        const int bytes = out.bytesPerValue();
        const bool separate = m_layout.planar == PLANARCONFIG_SEPARATE;
        const int pixelStride = separate ? bytes : bytes * m_layout.samples;
        const int sampleOffset = separate ? 0 : bytes * sample;
        uint32_t tileWidth = 0, tileHeight = 0;
        TIFFGetField(m_tif, TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(m_tif, TIFFTAG_TILELENGTH, &tileHeight);
        const qint64 tileBytes = TIFFTileSize64(m_tif);
        if (tileWidth == 0 || tileHeight == 0 || tileBytes <= 0 || tileBytes > kDecodeBudget ||
            tileBytes < qint64(tileWidth) * tileHeight * pixelStride) {
            error = corruptClause(m_libError);
            return false;
        }
        const std::vector<int> columns = nearestIndices(out.width(), readSize.width());
        const std::vector<int> rows = nearestIndices(out.height(), readSize.height());
        std::vector<unsigned char> tile(static_cast<std::size_t>(tileBytes));
        int gy = 0;
        while (gy < out.height()) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            const uint32_t tileTop = uint32_t(rows[gy]) / tileHeight * tileHeight;
            int gyEnd = gy;
            while (gyEnd < out.height() && uint32_t(rows[gyEnd]) < tileTop + tileHeight)
                ++gyEnd;
            int gx = 0;
            while (gx < out.width()) {
                const uint32_t tileLeft = uint32_t(columns[gx]) / tileWidth * tileWidth;
                int gxEnd = gx;
                while (gxEnd < out.width() && uint32_t(columns[gxEnd]) < tileLeft + tileWidth)
                    ++gxEnd;
                const ttile_t index =
                    TIFFComputeTile(m_tif, tileLeft, tileTop, 0, uint16_t(separate ? sample : 0));
                if (TIFFReadEncodedTile(m_tif, index, tile.data(), tileBytes) < 0) {
                    error = corruptClause(m_libError);
                    return false;
                }
                for (int y = gy; y < gyEnd; ++y)
                    copyLine(tile.data() +
                                 std::size_t(uint32_t(rows[y]) - tileTop) * tileWidth * pixelStride,
                             columns, gx, gxEnd, int(tileLeft), pixelStride, sampleOffset,
                             out.data() + std::size_t(y) * out.width() * bytes, bytes);
                gx = gxEnd;
            }
            gy = gyEnd;
            if (progress)
                progress(double(gy) / out.height());
        }
        return true;
    }

    TIFF *m_tif = nullptr;
    QString m_libError;
    Layout m_layout;
    std::vector<Level> m_levels;
};

} // namespace

void registerGeoTiffTags()
{
    static std::once_flag once;
    std::call_once(once, [] { previousExtender = TIFFSetTagExtender(extendTags); });
}

std::unique_ptr<BandReader> openTiff(const QString &path, QString *error)
{
    auto reader = std::make_unique<TiffReader>();
    if (!reader->open(path, error))
        return nullptr;
    return reader;
}
