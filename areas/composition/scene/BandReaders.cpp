/*
 * Opens a band file chosen by its first bytes and decodes one sample of it onto a grid of a given
 * size by nearest-neighbour sampling. It uses one of three readers: libtiff for TIFF, OpenJPEG for
 * JPEG 2000, and QImageReader for PNG and JPEG. Each reader's open checks the header, fills
 * m_header (size, samples, value type, and for TIFF the extent and no-data value) and on failure
 * returns a translated clause. read picks the smallest stored resolution that still covers the
 * grid, sets readSize, and copies for each grid cell the value at the source row and column
 * nearestIndices gives. Library messages reach m_libError through handlers, decode buffers are
 * held to kDecodeBudget, and TIFF and JPEG 2000 reads stop once cancel is set.
 */
#include "BandReaders.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <openjpeg.h>
#include <tiffio.h>
#include <vector>

namespace
{

constexpr int kGeoPixelScaleTag = 33550;
constexpr int kGeoTiePointsTag = 33922;

// The messages are clauses after the file's name, in the window's language.
struct ReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(SceneReaders)
};

// The detail is the decoder's own words, or one of ours already translated.
QString corrupt(const QString &detail)
{
    // An empty detail gives the plain sentence; otherwise simplified() folds the decoder's line
    // breaks and runs of spaces into single spaces.
    if (detail.isEmpty())
        return ReaderTexts::tr("el archivo está truncado o dañado; se espera una imagen completa");
    return ReaderTexts::tr("el archivo está truncado o dañado (%1); se espera una imagen completa")
        .arg(detail.simplified());
}

QString tooBig(QSize size, qint64 bytes)
{
    // Sizes are shown in whole MB by shifting right 20 bits, which truncates: 150,000,000 bytes
    // shows as 143.
    return ReaderTexts::tr(
               "la banda mide %1 × %2 píxeles y decodificarla pediría %3 MB de una vez; "
               "se espera una imagen en franjas, teselas o niveles reducidos que "
               "quepan en memoria (%4 MB como mucho)")
        .arg(size.width())
        .arg(size.height())
        .arg(bytes >> 20)
        .arg(kDecodeBudget >> 20);
}

// The smallest of the sizes (full resolution first) that still covers the grid.
int pickLevel(const std::vector<QSize> &levels, QSize grid)
{
    // The search starts at level 0, so full resolution is read when no reduced level covers the
    // grid. With levels 8000², 4000² and 2000² and a grid of 3000², level 1 is picked; a grid 9000
    // wide gives level 0. Areas are computed in 64 bits so large levels do not overflow.
    int best = 0;
    for (int i = 1; i < int(levels.size()); ++i) {
        const QSize s = levels[i];
        if (s.width() >= grid.width() && s.height() >= grid.height() &&
            qint64(s.width()) * s.height() < qint64(levels[best].width()) * levels[best].height())
            best = i;
    }
    return best;
}

// ---------------------------------------------------------------- TIFF

extern "C" int tiffError(TIFF *, void *user, const char *module, const char *fmt, va_list ap)
{
    // user is the m_libError handed over at open. Only the first message is kept, being the one
    // nearest the cause; vsnprintf cuts it at 511 characters.
    auto *text = static_cast<QString *>(user);
    if (text->isEmpty()) {
        char buffer[512];
        std::vsnprintf(buffer, sizeof buffer, fmt, ap);
        *text = module && *module ? QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(module),
                                                                 QString::fromLocal8Bit(buffer))
                                  : QString::fromLocal8Bit(buffer);
    }
    // A non-zero return tells libtiff the message has been handled.
    return 1;
}

extern "C" int tiffWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1; // unknown tags and the like: nothing the teacher can act on
}

// This is the extender that was installed before ours; extendTags calls it so other tag extensions
// keep working.
TIFFExtendProc previousExtender = nullptr;

extern "C" void extendTags(TIFF *tif)
{
    // The counts of -1 with the passcount of 1 let the two arrays be read as a count plus a
    // pointer, as readGeoreferencing asks for them; the no-data tag, with a passcount of 0, comes
    // back as a single string.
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
        // The extender runs as the file's directory is read, so it has to be installed before
        // TIFFOpenExt.
        registerGeoTiffTags();
        TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
        // Handlers and the allocation cap belong to this file's open options only, so readers
        // never share m_libError.
        TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, &m_libError);
        TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, nullptr);
        // A header that asks for a block larger than the budget fails inside libtiff instead of
        // allocating it.
        TIFFOpenOptionsSetMaxSingleMemAlloc(options, kDecodeBudget);
        // Not memory-mapped: a mapped band would count whole in the
        // program's memory as its tiles are read.
        m_tif = TIFFOpenExt(QFile::encodeName(path).constData(), "rm", options);
        TIFFOpenOptionsFree(options);
        if (!m_tif) {
            *error = corrupt(m_libError);
            return false;
        }
        return readHeader(error);
    }

    bool read(int sample, BandValues &out, const std::atomic<bool> &cancel,
              const std::function<void(double)> &progress) override
    {
        const QSize grid(out.width(), out.height());
        // The grid size from out selects the level, and every read starts by moving to that
        // level's directory.
        const Level &level = m_levels[pickLevel(levelSizes(), grid)];
        if (!setDirectory(level)) {
            error = corrupt(m_libError);
            return false;
        }
        readSize = level.size;
        return TIFFIsTiled(m_tif) ? readTiles(sample, out, cancel, progress)
                                  : readLines(sample, out, cancel, progress);
    }

private:
    // A level is one stored size and where to find it: a non-zero subIfd means a SubIFD at that
    // offset, otherwise index in the main chain.
    struct Level {
        QSize size;
        tdir_t index = 0;  // in the main chain
        toff_t subIfd = 0; // or the offset of a SubIFD
    };

    // Reduced levels are only used when their layout equals the main image's, so the same sample
    // and stride arithmetic holds at every level.
    struct Layout {
        uint16_t samples = 1, bits = 8, format = SAMPLEFORMAT_UINT, planar = PLANARCONFIG_CONTIG;
        bool operator==(const Layout &) const = default;
    };

    Layout layout() const
    {
        Layout l;
        // Defaulted lookups give libtiff's defaults where a tag is missing.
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
        // Sizes beyond int give an empty QSize, which readHeader and addLevelIfReduced then
        // refuse.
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
        // The main layout is kept in m_layout and is used for reads at any level.
        const Layout main = layout();
        m_layout = main;
        m_header.size = directorySize();
        m_header.samples = main.samples;
        uint16_t photometric = PHOTOMETRIC_MINISBLACK;
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_PHOTOMETRIC, &photometric);
        uint16_t compression = COMPRESSION_NONE;
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_COMPRESSION, &compression);

        using T = BandValues::Type;
        // Only these format and bit pairs are read; a 12-bit integer image, for example, is
        // refused with its bits and format named.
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
        // Only palette and YCbCr images are refused here; any other photometric value is read as
        // grey samples.
        if (photometric == PHOTOMETRIC_PALETTE || photometric == PHOTOMETRIC_YCBCR) {
            *error = ReaderTexts::tr("es una imagen en color; se espera una sola banda, en gris");
            return false;
        }
        // The check is whether this libtiff build was compiled with the file's codec, so the list
        // named in the message depends on the build.
        if (!TIFFIsCODECConfigured(compression)) {
            *error = ReaderTexts::tr("usa una compresión que no se lee (%1); se espera sin "
                                     "compresión, LZW, Deflate o ZSTD")
                         .arg(compression);
            return false;
        }
        if (m_header.size.isEmpty()) {
            *error = corrupt(ReaderTexts::tr("tamaño imposible"));
            return false;
        }
        // The main directory's tile or line has to fit the budget; an oversized reduced level is
        // only skipped.
        if (!checkChunkSize(error))
            return false;
        // Georeferencing is read while directory 0 is current, before the level scan moves away
        // from it.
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
        // The chain is scanned from directory 1 to 63 and stops at the first directory that cannot
        // be set.
        for (tdir_t i = 1; i < 64 && TIFFSetDirectory(m_tif, i); ++i)
            addLevelIfReduced({directorySize(), i, 0});
        m_libError.clear(); // a broken overview is skipped, not fatal
        // The scan left another directory current; directory 0 is restored, and any error from
        // this step is reported with a message that is fresh after the clear above.
        if (!TIFFSetDirectory(m_tif, 0)) {
            *error = corrupt(m_libError);
            return false;
        }
        return true;
    }

    void addLevelIfReduced(const Level &level)
    {
        uint32_t kind = 0;
        TIFFGetFieldDefaulted(m_tif, TIFFTAG_SUBFILETYPE, &kind);
        // Levels are accepted only when marked as reduced images, not marked as masks, and laid
        // out like the main image.
        if (!(kind & FILETYPE_REDUCEDIMAGE) || (kind & FILETYPE_MASK) || !(layout() == m_layout))
            return;
        if (level.size.isEmpty() || level.size.width() > m_header.size.width() ||
            level.size.height() > m_header.size.height())
            return;
        // The reason is discarded because an unsuitable level is simply skipped.
        QString ignored;
        if (!checkChunkSize(&ignored))
            return;
        m_levels.push_back(level);
    }

    // Tiles are decoded whole; lines one at a time.
    bool checkChunkSize(QString *error)
    {
        // Tiles decode whole, so a tile's size is checked; strips are read line by line, so one
        // scanline's size is checked.
        const qint64 bytes =
            TIFFIsTiled(m_tif) ? qint64(TIFFTileSize64(m_tif)) : qint64(TIFFScanlineSize64(m_tif));
        if (bytes <= 0) {
            *error = corrupt(m_libError);
            return false;
        }
        if (bytes > kDecodeBudget) {
            *error = tooBig(directorySize(), bytes);
            return false;
        }
        return true;
    }

    void readGeoreferencing()
    {
        uint16_t scaleCount = 0, tieCount = 0;
        double *scale = nullptr, *tie = nullptr;
        // The message is saved and restored so that anything these lookups report cannot become
        // the detail of a later failure.
        const QString saved = m_libError;
        if (TIFFGetField(m_tif, kGeoPixelScaleTag, &scaleCount, &scale) && scale &&
            scaleCount >= 2 && TIFFGetField(m_tif, kGeoTiePointsTag, &tieCount, &tie) && tie &&
            tieCount >= 6 && std::isfinite(scale[0]) && std::isfinite(scale[1]) && scale[0] > 0 &&
            scale[1] > 0) {
            GeoExtent e;
            e.pixelWidth = scale[0];
            e.pixelHeight = scale[1];
            // The tie point maps raster (tie[0], tie[1]) to model (tie[3], tie[4]), and y runs
            // down the raster. With tie (0,0,0,500000,4200000), a scale of 30 and 1000×1000
            // pixels, the extent is left 500000, top 4200000, right 530000, bottom 4170000.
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
            // Surrounding spaces are trimmed; text that does not parse as a number leaves no
            // no-data value.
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
        // Subtracting columnOffset turns a source column into a position inside this line or tile;
        // pixelStride steps over the other samples of each pixel.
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
        // With separate planes each sample is its own plane, so the stride is one value. With
        // contiguous samples, three 16-bit samples and sample 2 give a stride of 6 and an offset
        // of 4.
        const int pixelStride = separate ? bytes : bytes * m_layout.samples;
        const int sampleOffset = separate ? 0 : bytes * sample;
        const std::vector<int> columns = nearestIndices(out.width(), readSize.width());
        const std::vector<int> rows = nearestIndices(out.height(), readSize.height());
        const qint64 lineBytes = TIFFScanlineSize64(m_tif);
        // The line must hold readSize.width() pixels at this stride, or copyLine would read past
        // its end.
        if (lineBytes < qint64(readSize.width()) * pixelStride || lineBytes > kDecodeBudget) {
            error = corrupt(m_libError);
            return false;
        }
        std::vector<unsigned char> line(static_cast<std::size_t>(lineBytes));
        // -1 means no line has been decoded yet, so the first wanted row also decodes every row
        // above it.
        int decoded = -1;
        for (int gy = 0; gy < out.height(); ++gy) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            // Compressed strips decode forward only, so every line up to the
            // wanted one passes through; the last one stays in `line`.
            while (decoded < rows[gy]) {
                ++decoded;
                // With separate planes the sample number selects the plane to read.
                if (TIFFReadScanline(m_tif, line.data(), uint32_t(decoded),
                                     uint16_t(separate ? sample : 0)) < 0) {
                    error = corrupt(m_libError);
                    return false;
                }
            }
            copyLine(line.data(), columns, 0, out.width(), 0, pixelStride, sampleOffset,
                     out.data() + std::size_t(gy) * out.width() * bytes, bytes);
            // Progress is reported every 64 grid rows.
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
        // A tile must be non-empty, fit the budget and hold tileWidth × tileHeight pixels at this
        // stride before any copying.
        if (tileWidth == 0 || tileHeight == 0 || tileBytes <= 0 || tileBytes > kDecodeBudget ||
            tileBytes < qint64(tileWidth) * tileHeight * pixelStride) {
            error = corrupt(m_libError);
            return false;
        }
        const std::vector<int> columns = nearestIndices(out.width(), readSize.width());
        const std::vector<int> rows = nearestIndices(out.height(), readSize.height());
        std::vector<unsigned char> tile(static_cast<std::size_t>(tileBytes));
        int gy = 0;
        while (gy < out.height()) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            // Division rounds the source row down to its tile boundary: with 256-row tiles, source
            // row 600 lies in the tile row starting at 512.
            const uint32_t tileTop = uint32_t(rows[gy]) / tileHeight * tileHeight;
            int gyEnd = gy;
            // nearestIndices never decreases, so the grid rows falling in this tile row are
            // consecutive; the same holds for columns below.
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
                    error = corrupt(m_libError);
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
            // Progress is reported after each row of tiles.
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

// ---------------------------------------------------------------- JPEG 2000

extern "C" void opjError(const char *message, void *user)
{
    // user is the reader's m_libError; only the first message is kept.
    auto *text = static_cast<QString *>(user);
    if (text->isEmpty())
        *text = QString::fromLocal8Bit(message).trimmed();
}

// Warnings and information messages are dropped.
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
        // The file stream is opened for reading.
        stream = opj_stream_create_default_file_stream(QFile::encodeName(path).constData(), 1);
        codec = opj_create_decompress(format);
        if (!stream || !codec)
            return false;
        opj_set_error_handler(codec, opjError, libError);
        opj_set_warning_handler(codec, opjQuiet, nullptr);
        opj_set_info_handler(codec, opjQuiet, nullptr);
        opj_dparameters_t parameters;
        opj_set_default_decoder_parameters(&parameters);
        // Only the header is read here: image gets its bounds and components, but no samples.
        return opj_setup_decoder(codec, &parameters) && opj_read_header(stream, codec, &image) &&
               image && image->numcomps > 0;
    }
};

OPJ_UINT32 ceilDivPow2(OPJ_UINT32 value, int power)
{
    // Computes value divided by 2^power, rounded up, in 64 bits so the rounding cannot overflow:
    // 1001 at power 2 gives 251.
    return OPJ_UINT32((quint64(value) + (quint64(1) << power) - 1) >> power);
}

class Jpeg2000Reader : public BandReader
{
public:
    Jpeg2000Reader(const QString &path, OPJ_CODEC_FORMAT format) : m_path(path), m_format(format) {}

    bool open(QString *error)
    {
        // A session used only for the header, freed on return; read opens a new one for each
        // chunk.
        OpjSession session;
        if (!session.open(m_path, m_format, &m_libError)) {
            *error = corrupt(m_libError);
            return false;
        }
        const opj_image_t *image = session.image;
        m_x0 = image->x0;
        m_y0 = image->y0;
        m_x1 = image->x1;
        m_y1 = image->y1;
        const opj_image_comp_t &c = image->comps[0];
        // The first component's size must fit an int and its precision must be between 1 and 31
        // bits.
        if (c.w > uint32_t(INT32_MAX) || c.h > uint32_t(INT32_MAX) || c.prec == 0 || c.prec > 31) {
            *error = corrupt(ReaderTexts::tr("tamaño o profundidad imposibles"));
            return false;
        }
        for (OPJ_UINT32 i = 0; i < image->numcomps; ++i) {
            // Every component has to be full-size, since read takes any component as a band.
            if (image->comps[i].dx != 1 || image->comps[i].dy != 1) {
                *error = ReaderTexts::tr("tiene componentes submuestreadas, como una imagen en "
                                         "color; se espera una banda por componente");
                return false;
            }
        }
        m_header.size = QSize(int(c.w), int(c.h));
        m_header.samples = int(image->numcomps);
        using T = BandValues::Type;
        // The type follows the precision: 12-bit unsigned becomes UInt16 and 20-bit signed becomes
        // Int32.
        m_header.type = c.prec <= 8    ? (c.sgnd ? T::Int8 : T::UInt8)
                        : c.prec <= 16 ? (c.sgnd ? T::Int16 : T::UInt16)
                                       : (c.sgnd ? T::Int32 : T::UInt32);
        // The number of resolutions comes from the first component of the default tile, clamped to
        // 1–32; it is 1 when no codestream info is available.
        m_resolutions = 1;
        if (opj_codestream_info_v2_t *info = opj_get_cstr_info(session.codec)) {
            if (info->m_default_tile_info.tccp_info)
                m_resolutions = int(std::clamp<OPJ_UINT32>(
                    info->m_default_tile_info.tccp_info[0].numresolutions, 1, 32));
            // A tile height is kept only with more than one row of tiles and with tiles and image
            // both starting at row 0, so that chunks line up with rows of tiles.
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
        // Level r's size is ceil(x1/2^r) − ceil(x0/2^r), computed the same way for y. With x0 = 0
        // and x1 = 1001, level 1 is 501 wide.
        for (int r = 0; r < m_resolutions; ++r)
            levels.emplace_back(int(ceilDivPow2(m_x1, r) - ceilDivPow2(m_x0, r)),
                                int(ceilDivPow2(m_y1, r) - ceilDivPow2(m_y0, r)));
        // The level's index is also the resolution factor handed to the decoder below.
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
        // With tiles, a chunk is at least one tile row at this level and at least 1/64 of the
        // height, but never above the budget. For 1024-row tiles at reduce 1 on a level 40000 rows
        // high, this is max(512, 625) = 625 rows.
        if (m_tileHeight)
            rowsPerChunk = std::clamp<qint64>(
                std::max<qint64>(qint64(m_tileHeight) >> reduce,
                                 (readSize.height() + kMostChunks - 1) / kMostChunks),
                1, rowsPerChunk);
        // A single row that does not fit the budget cannot be decoded in any chunk.
        if (rowBytes > kDecodeBudget) {
            error = tooBig(readSize, rowBytes);
            return false;
        }
        const int bytes = out.bytesPerValue();
        int gy = 0;
        while (gy < out.height()) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            // The chunk is the aligned block holding the next needed grid row, so blocks without
            // sampled rows are never decoded.
            const qint64 chunkTop = rows[gy] / rowsPerChunk * rowsPerChunk;
            const qint64 chunkEnd = std::min<qint64>(readSize.height(), chunkTop + rowsPerChunk);
            OpjSession session;
            OPJ_UINT32 component = OPJ_UINT32(sample);
            // Only one component is decoded, at the chosen resolution.
            bool ok = session.open(m_path, m_format, &m_libError) &&
                      opj_set_decoded_resolution_factor(session.codec, OPJ_UINT32(reduce)) &&
                      opj_set_decoded_components(session.codec, 1, &component, OPJ_FALSE);
            // A chunk that covers the whole level needs no decode area.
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
                error = corrupt(m_libError);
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
                error = corrupt(m_libError);
                return false;
            }
            const qint64 bottom = top + qint64(c.h);
            // Rows are copied while they are both inside this chunk and inside what was decoded.
            for (; gy < out.height() && rows[gy] < bottom && rows[gy] < chunkEnd; ++gy) {
                // left is zero or negative, so subtracting it moves to the component's column 0 of
                // the level.
                const OPJ_INT32 *line = c.data + (rows[gy] - top) * qint64(c.w) - left;
                unsigned char *gridRow = out.data() + std::size_t(gy) * out.width() * bytes;
                storeLine(line, columns, gridRow, out.type());
            }
            // A needed row of this chunk that was not decoded means the file is treated as
            // damaged.
            if (gy < out.height() && rows[gy] < chunkEnd) {
                error = corrupt(m_libError);
                return false;
            }
            if (progress)
                progress(double(gy) / out.height());
        }
        return true;
    }

private:
    // Each 32-bit value is cast to the band's type; memcpy writes it whatever the row's alignment.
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
        // Int32 falls here, as does any other type; open never gives this reader a floating-point
        // type.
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

// ---------------------------------------------------------------- PNG, JPEG

class QtImageReader : public BandReader
{
public:
    QtImageReader(const QString &path, bool jpeg) : m_path(path), m_jpeg(jpeg) {}

    bool open(QString *error)
    {
        QImageReader reader(m_path);
        // size() reads only the header; it is invalid when the file cannot be read as an image.
        const QSize size = reader.size();
        if (!size.isValid()) {
            *error = corrupt(reader.errorString());
            return false;
        }
        // The budget is checked at 4 bytes a pixel before the whole decode.
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        if (bytes > kDecodeBudget) {
            *error = tooBig(size, bytes);
            return false;
        }
        m_header.size = size;
        m_header.samples = 1;
        // A JPEG that stops before its end marker decodes with its last
        // lines made up; refuse it like any other truncated file.
        if (m_jpeg && !endsWithJpegMarker()) {
            *error = corrupt(ReaderTexts::tr("falta el final del JPEG"));
            return false;
        }
        // Whole decodes are the only way these formats read; the image is
        // small enough (checked above), and its type decides the band's.
        reader.setAutoTransform(false);
        if (!reader.read(&m_image)) {
            *error = corrupt(reader.errorString());
            return false;
        }
        if (m_image.size() != size) {
            *error = corrupt(QString());
            return false;
        }
        // 16-bit grey is kept as UInt16; every other format is read as 8 bits.
        if (m_image.format() == QImage::Format_Grayscale16) {
            m_header.type = BandValues::Type::UInt16;
            return true;
        }
        m_header.type = BandValues::Type::UInt8;
        // Any other format is checked for grey and then kept as RGB32, whose grey value read
        // takes.
        if (m_image.format() != QImage::Format_Grayscale8) {
            if (!isGrey(m_image.convertToFormat(QImage::Format_RGB32))) {
                *error = ReaderTexts::tr("es una imagen en color (sus canales rojo, verde y azul "
                                         "difieren); se espera una sola banda, en gris");
                return false;
            }
            m_image = m_image.convertToFormat(QImage::Format_RGB32);
        }
        return true;
    }

    // The sample, cancel and progress arguments are unused: these formats hold one decoded
    // picture.
    bool read(int, BandValues &out, const std::atomic<bool> &,
              const std::function<void(double)> &) override
    {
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
                    // qGray takes a weighted average of the three channels.
                    row[gx] = uchar(qGray(reinterpret_cast<const QRgb *>(line)[x]));
                }
            }
        }
        m_image = QImage(); // read once
        return true;
    }

private:
    bool endsWithJpegMarker() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Only the last 4096 bytes are searched, so some bytes after the end marker are still
        // accepted.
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

std::vector<int> nearestIndices(int gridSize, int sourceSize)
{
    std::vector<int> indices(std::size_t(std::max(gridSize, 0)));
    for (int i = 0; i < gridSize; ++i)
        indices[std::size_t(i)] = std::min(
            sourceSize - 1, int((2 * qint64(i) + 1) * sourceSize / (2 * qint64(gridSize))));
    return indices;
}

void registerGeoTiffTags()
{
    // call_once installs the extender a single time, so previousExtender never ends up holding
    // extendTags itself.
    static std::once_flag once;
    std::call_once(once, [] { previousExtender = TIFFSetTagExtender(extendTags); });
}

std::unique_ptr<BandReader> openBandReader(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = ReaderTexts::tr("no existe o no se puede leer; se espera un archivo legible");
        return nullptr;
    }
    // 12 bytes are read, enough for the longest signature checked below.
    const QByteArray magic = file.read(12);
    file.close();
    // A signature matches only when the file has at least n bytes, so short files fall through to
    // the final error.
    const auto startsWith = [&](const char *bytes, int n) {
        return magic.size() >= n && std::memcmp(magic.constData(), bytes, std::size_t(n)) == 0;
    };
    // Any of these four signatures selects the TIFF reader.
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4) || startsWith("II+\0", 4) ||
        startsWith("MM\0+", 4)) {
        auto reader = std::make_unique<TiffReader>();
        if (!reader->open(path, error))
            return nullptr;
        return reader;
    }
    // The 12-byte signature picks the JP2 format; the 4-byte one picks a bare codestream.
    const bool jp2 = startsWith("\0\0\0\x0CjP  \r\n\x87\n", 12);
    if (jp2 || startsWith("\xFF\x4F\xFF\x51", 4)) {
        auto reader = std::make_unique<Jpeg2000Reader>(path, jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
        if (!reader->open(error))
            return nullptr;
        return reader;
    }
    // The PNG signature clears the JPEG flag; the 3-byte signature sets it, turning on the
    // end-marker check and grey tolerance.
    const bool png = startsWith("\x89PNG\r\n\x1A\n", 8);
    if (png || startsWith("\xFF\xD8\xFF", 3)) {
        auto reader = std::make_unique<QtImageReader>(path, !png);
        if (!reader->open(error))
            return nullptr;
        return reader;
    }
    *error =
        ReaderTexts::tr("no es una imagen; se espera una banda en TIFF, JPEG 2000, PNG o JPEG");
    return nullptr;
}
