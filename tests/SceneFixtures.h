#pragma once

// Band files written at test time with the readers' own libraries: TIFFs of
// every layout the scene readers take, JPEG 2000 with resolution levels, and
// the broken files a teacher may hand them. Shared by the scene tests and
// the tool that writes the fuzzer's seeds.
#include "scene/readers/BandReader.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <functional>
#include <openjpeg.h>
#include <optional>
#include <tiffio.h>
#include <vector>

namespace fixtures
{

// A pixel's value, by column, row and sample.
using PixelFunction = std::function<double(int x, int y, int sample)>;

struct Geo {
    double left, top, pixel; // a north-up grid of square pixels
};

struct TiffLayout {
    int width = 60, height = 40, samples = 1;
    uint16_t bits = 16, format = SAMPLEFORMAT_INT;
    uint16_t compression = COMPRESSION_NONE;
    bool tiled = false;
    uint32_t tile = 16; // tile side, when tiled
    uint32_t rowsPerStrip = 7;
    bool separate = false; // one plane per sample
    bool bigTiff = false;
    std::optional<QByteArray> noData;
    std::optional<Geo> geo;
    std::vector<std::pair<int, PixelFunction>> overviews; // reduction factor, values
    bool overviewsAsSubIfds = false; // under the full image, not after it in the chain
};

inline void putValue(unsigned char *p, const TiffLayout &s, double v)
{
    const auto put = [p](auto typed) { std::memcpy(p, &typed, sizeof typed); };
    if (s.format == SAMPLEFORMAT_IEEEFP) {
        s.bits == 32 ? put(float(v)) : put(double(v));
        return;
    }
    // Integers wrap as the file's type does (-9999 in an unsigned band).
    const int64_t i = std::isfinite(v) ? int64_t(v) : 0;
    if (s.format == SAMPLEFORMAT_INT)
        s.bits == 8 ? put(int8_t(i)) : s.bits == 16 ? put(int16_t(i)) : put(int32_t(i));
    else
        s.bits == 8 ? put(uint8_t(i)) : s.bits == 16 ? put(uint16_t(i)) : put(uint32_t(i));
}

// Writes one image directory (the full one, or a reduced one) with its pixels.
inline bool writeDirectory(TIFF *tif, const TiffLayout &s, int width, int height, bool reduced,
                           const PixelFunction &f)
{
    if (!reduced && s.overviewsAsSubIfds && !s.overviews.empty()) {
        // libtiff writes the next directories as this one's SubIFDs and fills
        // in their offsets.
        std::vector<toff_t> offsets(s.overviews.size(), 0);
        TIFFSetField(tif, TIFFTAG_SUBIFD, uint16_t(offsets.size()), offsets.data());
    }
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(s.samples));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, s.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, s.format);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG,
                 s.separate ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, s.compression);
    if (s.samples > 1) {
        std::vector<uint16_t> extra(std::size_t(s.samples - 1), EXTRASAMPLE_UNSPECIFIED);
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(extra.size()), extra.data());
    }
    if (reduced)
        TIFFSetField(tif, TIFFTAG_SUBFILETYPE, FILETYPE_REDUCEDIMAGE);
    if (!reduced && s.noData)
        TIFFSetField(tif, TIFFTAG_GDAL_NODATA, s.noData->constData());
    if (!reduced && s.geo) {
        const double scale[3] = {s.geo->pixel, s.geo->pixel, 0};
        const double tie[6] = {0, 0, 0, s.geo->left, s.geo->top, 0};
        TIFFSetField(tif, 33550, 3, scale);
        TIFFSetField(tif, 33922, 6, tie);
    }
    const int bytes = s.bits / 8;
    const int planes = s.separate ? s.samples : 1;
    const int perPixel = s.separate ? 1 : s.samples;
    if (s.tiled) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, s.tile);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, s.tile);
        {
            std::vector<unsigned char> tile(std::size_t(s.tile) * s.tile * perPixel * bytes);
            for (int plane = 0; plane < planes; ++plane)
                for (uint32_t ty = 0; ty < uint32_t(height); ty += s.tile)
                    for (uint32_t tx = 0; tx < uint32_t(width); tx += s.tile) {
                        std::fill(tile.begin(), tile.end(), 0);
                        for (uint32_t y = 0; y < s.tile; ++y)
                            for (uint32_t x = 0; x < s.tile; ++x)
                                for (int k = 0; k < perPixel; ++k) {
                                    const int px = int(tx + x), py = int(ty + y);
                                    if (px >= width || py >= height)
                                        continue;
                                    putValue(tile.data() +
                                                 ((y * s.tile + x) * perPixel + k) * bytes,
                                             s, f(px, py, s.separate ? plane : k));
                                }
                        if (TIFFWriteTile(tif, tile.data(), tx, ty, 0, uint16_t(plane)) < 0)
                            return false;
                    }
        }
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, s.rowsPerStrip);
        {
            std::vector<unsigned char> line(std::size_t(width) * perPixel * bytes);
            for (int plane = 0; plane < planes; ++plane)
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x)
                        for (int k = 0; k < perPixel; ++k)
                            putValue(line.data() + (std::size_t(x) * perPixel + k) * bytes, s,
                                     f(x, y, s.separate ? plane : k));
                    if (TIFFWriteScanline(tif, line.data(), uint32_t(y), uint16_t(plane)) < 0)
                        return false;
                }
        }
    }
    return TIFFWriteDirectory(tif);
}

inline bool writeTiff(const QString &path, const TiffLayout &s, const PixelFunction &f)
{
    registerGeoTiffTags();
    TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), s.bigTiff ? "w8" : "w");
    if (!tif)
        return false;
    bool ok = writeDirectory(tif, s, s.width, s.height, false, f);
    for (const auto &[factor, values] : s.overviews)
        ok = ok && writeDirectory(tif, s, (s.width + factor - 1) / factor,
                                  (s.height + factor - 1) / factor, true, values);
    TIFFClose(tif);
    return ok;
}

struct Jpeg2000Layout {
    int width = 60, height = 40, components = 1;
    int precision = 16;
    bool isSigned = false;
    int resolutions = 3;
    int tile = 0;            // 0: one tile
    bool codestream = false; // bare J2K instead of a JP2 file
};

inline bool writeJpeg2000(const QString &path, const Jpeg2000Layout &s, const PixelFunction &f)
{
    std::vector<opj_image_cmptparm_t> parameters(std::size_t(s.components));
    for (auto &p : parameters) {
        std::memset(&p, 0, sizeof p);
        p.dx = p.dy = 1;
        p.w = OPJ_UINT32(s.width);
        p.h = OPJ_UINT32(s.height);
        p.prec = OPJ_UINT32(s.precision);
        p.sgnd = s.isSigned;
    }
    opj_image_t *image = opj_image_create(OPJ_UINT32(s.components), parameters.data(),
                                          s.components == 1 ? OPJ_CLRSPC_GRAY : OPJ_CLRSPC_UNKNOWN);
    if (!image)
        return false;
    image->x1 = OPJ_UINT32(s.width);
    image->y1 = OPJ_UINT32(s.height);
    for (int c = 0; c < s.components; ++c)
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                image->comps[c].data[std::size_t(y) * s.width + x] = OPJ_INT32(f(x, y, c));
    opj_cparameters_t p;
    opj_set_default_encoder_parameters(&p);
    p.numresolution = s.resolutions;
    p.tcp_numlayers = 1;
    p.tcp_rates[0] = 0; // lossless
    p.cp_disto_alloc = 1;
    if (s.tile) {
        p.tile_size_on = OPJ_TRUE;
        p.cp_tdx = p.cp_tdy = s.tile;
    }
    opj_codec_t *codec = opj_create_compress(s.codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
    opj_stream_t *stream =
        opj_stream_create_default_file_stream(QFile::encodeName(path).constData(), OPJ_FALSE);
    const bool ok = codec && stream && opj_setup_encoder(codec, &p, image) &&
                    opj_start_compress(codec, image, stream) && opj_encode(codec, stream) &&
                    opj_end_compress(codec, stream);
    if (stream)
        opj_stream_destroy(stream);
    if (codec)
        opj_destroy_codec(codec);
    opj_image_destroy(image);
    return ok;
}

// The value of the holes in a band with a no-data tag.
constexpr double kNoData = -9999;

// Pixels of each band: different per role and per sample, with holes of
// no-data on a regular pattern where the fixture has a no-data value.
inline double pattern(int x, int y, int band)
{
    return 20 + band * 3 + (x * 7 + y * 13 + band * 5) % 97;
}

inline bool isHole(int x, int y)
{
    return x % 11 == 3 && y % 5 == 1;
}

// A TIFF layout the scene tests read back value for value: one band a file,
// or six in one file, interleaved or in planes. Their files are also the
// fuzzer's seeds.
struct LayoutCase {
    const char *name = "";
    int samples = 1;
    int bits = 16, format = SAMPLEFORMAT_INT, compression = COMPRESSION_NONE;
    bool tiled = false, bigTiff = false, separate = false;
    QString noData; // the tag's text; "nan": holes of NaN and no tag; empty: no holes

    TiffLayout layout() const
    {
        TiffLayout s;
        s.samples = samples;
        s.bits = uint16_t(bits);
        s.format = uint16_t(format);
        s.compression = uint16_t(compression);
        s.tiled = tiled;
        s.bigTiff = bigTiff;
        s.separate = separate;
        if (!noData.isEmpty() && noData != QLatin1String("nan"))
            s.noData = noData.toLatin1();
        return s;
    }

    // The pattern, below zero in part in a signed band and with fractions in
    // a floating-point one, and the holes where the case has them.
    double value(int x, int y, int band) const
    {
        if (!noData.isEmpty() && isHole(x, y))
            return noData == QLatin1String("nan") ? std::nan("") : kNoData;
        const double v = pattern(x, y, band) - (format == SAMPLEFORMAT_INT ? 60 : 0);
        return format == SAMPLEFORMAT_IEEEFP ? v + 0.125 * ((x + y) % 4) : v;
    }
};

// A file of several bands as GIS programs export a scene's bands: unsigned 16-bit,
// Deflate-compressed, georeferenced, its bands interleaved by pixel (the GeoTIFF
// writers' default) or one plane each. Sample k holds f(x, y, k).
inline bool writeStackedTiff(const QString &path, int bands, int width, int height,
                             const PixelFunction &f, bool separate = false)
{
    TiffLayout s;
    s.width = width;
    s.height = height;
    s.samples = bands;
    s.format = SAMPLEFORMAT_UINT;
    s.compression = COMPRESSION_ADOBE_DEFLATE;
    s.separate = separate;
    s.geo = Geo{500000, 4200000, 30};
    return writeTiff(path, s, f);
}

// A file of six unsigned 16-bit bands, Deflate-compressed.
inline LayoutCase sixBandCase(bool separate, bool tiled, const char *name = "")
{
    LayoutCase c;
    c.name = name;
    c.samples = 6;
    c.format = SAMPLEFORMAT_UINT;
    c.compression = COMPRESSION_ADOBE_DEFLATE;
    c.separate = separate;
    c.tiled = tiled;
    return c;
}

inline const LayoutCase kLayoutCases[] = {
    // name, samples, bits, format, compression, tiled, bigTiff, separate, noData
    {"int16 strips LZW no-data", 1, 16, SAMPLEFORMAT_INT, COMPRESSION_LZW, false, false, false,
     "-9999"},
    {"int16 tiles Deflate no-data", 1, 16, SAMPLEFORMAT_INT, COMPRESSION_ADOBE_DEFLATE, true, false,
     false, "-9999"},
    {"uint16 tiles ZSTD BigTIFF", 1, 16, SAMPLEFORMAT_UINT, COMPRESSION_ZSTD, true, true, false,
     ""},
    {"uint8 strips none", 1, 8, SAMPLEFORMAT_UINT, COMPRESSION_NONE, false, false, false, ""},
    {"int8 tiles LZW", 1, 8, SAMPLEFORMAT_INT, COMPRESSION_LZW, true, false, false, ""},
    {"float32 tiles Deflate NaN", 1, 32, SAMPLEFORMAT_IEEEFP, COMPRESSION_ADOBE_DEFLATE, true,
     false, false, "nan"},
    {"float32 strips none no-data", 1, 32, SAMPLEFORMAT_IEEEFP, COMPRESSION_NONE, false, false,
     false, "-9999"},
    {"float64 strips Deflate NaN BigTIFF", 1, 64, SAMPLEFORMAT_IEEEFP, COMPRESSION_ADOBE_DEFLATE,
     false, true, false, "nan"},
    sixBandCase(false, false, "interleaved strips"),
    sixBandCase(true, false, "planes strips"),
    sixBandCase(false, true, "interleaved tiles"),
    sixBandCase(true, true, "planes tiles"),
};

// Band files of one layout, one per path, as a scene's roles take them:
// file i holds f(x, y, i) in each sample.
template <typename Layout>
bool writeBandsWith(bool (*write)(const QString &, const Layout &, const PixelFunction &),
                    const QStringList &paths, const Layout &layout, const PixelFunction &f)
{
    for (int i = 0; i < paths.size(); ++i) {
        if (!write(paths[i], layout, [&f, i](int x, int y, int) { return f(x, y, i); }))
            return false;
    }
    return true;
}

inline bool writeBands(const QStringList &paths, const TiffLayout &layout, const PixelFunction &f)
{
    return writeBandsWith(writeTiff, paths, layout, f);
}

inline bool writeBands(const QStringList &paths, const Jpeg2000Layout &layout,
                       const PixelFunction &f)
{
    return writeBandsWith(writeJpeg2000, paths, layout, f);
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the first `fraction` of a file, as an interrupted download does.
inline bool truncateFile(const QString &path, double fraction)
{
    QFile file(path);
    return file.resize(qint64(file.size() * fraction));
}

// A PNG that declares a size and holds no pixels: only its header is read.
inline QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray bytes;
    // Signature and an IHDR chunk; its CRC covers type and data.
    QByteArray ihdr("IHDR");
    const auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        b[0] = char(v >> 24);
        b[1] = char(v >> 16);
        b[2] = char(v >> 8);
        b[3] = char(v);
        return b;
    };
    ihdr += be32(width) + be32(height) + QByteArray("\x08\x00\x00\x00\x00", 5);
    const auto chunk = [&](const QByteArray &typeAndData) {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : typeAndData) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return be32(quint32(typeAndData.size() - 4)) + typeAndData + be32(crc ^ 0xFFFFFFFFu);
    };
    // The reader stops at the first IDAT to tell the size.
    bytes = QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk(ihdr) + chunk("IDAT") + chunk("IEND");
    return bytes;
}

// A little-endian classic TIFF of one 16-bit band whose tiles are far too
// large to decode: it declares them and holds four bytes of each. Needs
// more than one tile.
inline QByteArray hugeTiledTiff(quint32 side, quint32 tileSide)
{
    QByteArray b;
    const auto u16 = [&b](quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto u32 = [&](quint32 v) {
        u16(quint16(v & 0xFFFF));
        u16(quint16(v >> 16));
    };
    const quint32 tiles = ((side + tileSide - 1) / tileSide) * ((side + tileSide - 1) / tileSide);
    const struct {
        quint16 tag, type;
        quint32 count, value;
    } entries[] = {
        {256, 4, 1, side},  {257, 4, 1, side},  {258, 3, 1, 16},       {259, 3, 1, 1},
        {262, 3, 1, 1},     {277, 3, 1, 1},     {322, 4, 1, tileSide}, {323, 4, 1, tileSide},
        {324, 4, tiles, 0}, {325, 4, tiles, 0},
    };
    const quint32 count = sizeof entries / sizeof entries[0];
    const quint32 arrays = 8 + 2 + count * 12 + 4; // after the header and the directory
    b.append("II*\0", 4);
    u32(8);
    u16(quint16(count));
    for (const auto &e : entries) {
        u16(e.tag);
        u16(e.type);
        u32(e.count);
        if (e.tag == 324) // more than one tile: the arrays lie outside
            u32(arrays);
        else if (e.tag == 325)
            u32(arrays + 4 * tiles);
        else
            u32(e.type == 3 ? quint32(quint16(e.value)) : e.value);
    }
    u32(0);
    for (quint32 i = 0; i < tiles; ++i) // offsets: all at the data below
        u32(arrays + 8 * tiles);
    for (quint32 i = 0; i < tiles; ++i) // byte counts
        u32(4);
    u32(0);
    return b;
}

// ---------------------------------------------------------------- Metadata files

inline constexpr const char *kLevel1Id = "LC08_L1TP_195025_20230601_20230607_02_T1";
inline constexpr const char *kLevel2Id = "LC08_L2SP_195025_20230601_20230607_02_T1";

// Where a Level-2 MTL puts its own group of the Level-1 key names.
enum class Level2Group { None, Before, After };

// A Collection 2 MTL as USGS writes it. The Level-1 terms differ by band,
// band n: REFLECTANCE_MULT n × 1E-05 and REFLECTANCE_ADD −0.01 × n; a
// Level-2 group repeats the key names with 2.75E-05 and −0.2. A Level-2
// product names its Level-1 product in the processing record too.
inline QByteArray mtl(const char *productId, const char *sunElevation,
                      Level2Group level2 = Level2Group::None)
{
    QByteArray level2Group = "  GROUP = LEVEL2_SURFACE_REFLECTANCE_PARAMETERS\n";
    for (int n = 1; n <= 7; ++n)
        level2Group += QByteArray("    REFLECTANCE_MAXIMUM_BAND_%1 = 1.602213\n"
                                  "    REFLECTANCE_MULT_BAND_%1 = 2.75e-05\n"
                                  "    REFLECTANCE_ADD_BAND_%1 = -0.200000\n")
                           .replace("%1", QByteArray::number(n));
    level2Group += "  END_GROUP = LEVEL2_SURFACE_REFLECTANCE_PARAMETERS\n";

    QByteArray text = "GROUP = LANDSAT_METADATA_FILE\n"
                      "  GROUP = PRODUCT_CONTENTS\n"
                      "    ORIGIN = \"Image courtesy of the U.S. Geological Survey\"\n"
                      "    LANDSAT_PRODUCT_ID = \"" +
                      QByteArray(productId) +
                      "\"\n"
                      "    COLLECTION_NUMBER = 02\n"
                      "  END_GROUP = PRODUCT_CONTENTS\n"
                      "  GROUP = IMAGE_ATTRIBUTES\n"
                      "    SPACECRAFT_ID = \"LANDSAT_8\"\n"
                      "    SUN_AZIMUTH = 148.48049396\n"
                      "    SUN_ELEVATION = " +
                      QByteArray(sunElevation) +
                      "\n"
                      "  END_GROUP = IMAGE_ATTRIBUTES\n";
    if (level2 == Level2Group::Before)
        text += level2Group;
    text += "  GROUP = LEVEL1_PROCESSING_RECORD\n"
            "    LANDSAT_PRODUCT_ID = \"" +
            QByteArray(kLevel1Id) +
            "\"\n"
            "  END_GROUP = LEVEL1_PROCESSING_RECORD\n"
            "  GROUP = LEVEL1_RADIOMETRIC_RESCALING\n";
    for (int n = 1; n <= 7; ++n)
        text += QByteArray("    RADIANCE_MULT_BAND_%1 = 1.2E-02\n"
                           "    REFLECTANCE_MULT_BAND_%1 = %1.0000E-05\n"
                           "    REFLECTANCE_ADD_BAND_%1 = -0.0%10000\n")
                    .replace("%1", QByteArray::number(n));
    text += "  END_GROUP = LEVEL1_RADIOMETRIC_RESCALING\n";
    if (level2 == Level2Group::After)
        text += level2Group;
    text += "END_GROUP = LANDSAT_METADATA_FILE\nEND\n";
    return text;
}

// Offsets by band_id for a metadata file: the same for all, or told apart
// (−1000 − id) so that a band read at the wrong id shows.
inline QList<QPair<QByteArray, QByteArray>> sentinel2Offsets(bool distinct)
{
    QList<QPair<QByteArray, QByteArray>> list;
    for (int id = 0; id <= 12; ++id)
        list.append({QByteArray::number(id), QByteArray::number(distinct ? -1000 - id : -1000)});
    return list;
}

// A Sentinel-2 product's metadata file at its level, as ESA writes it: the
// quantification and, where given, the offset list, among the file's other
// values.
inline QByteArray mtd(const char *level, const QByteArray &quantification,
                      const std::optional<QList<QPair<QByteArray, QByteArray>>> &offsetList)
{
    const bool l2a = QByteArray(level) == "L2A";
    const QByteArray root = l2a ? "n1:Level-2A_User_Product" : "n1:Level-1C_User_Product";
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root +
                      " xmlns:n1=\"https://psd-14.sentinel2.eo.esa.int/PSD/User_Product_Level-" +
                      (l2a ? "2A" : "1C") +
                      ".xsd\">\n"
                      "<n1:General_Info>\n"
                      "<Product_Info><PROCESSING_BASELINE>04.00</PROCESSING_BASELINE>"
                      "<PRODUCT_TYPE>S2MSI" +
                      (l2a ? "2A" : "1C") +
                      "</PRODUCT_TYPE></Product_Info>\n"
                      "<Product_Image_Characteristics>\n"
                      "<Special_Values><SPECIAL_VALUE_TEXT>NODATA</SPECIAL_VALUE_TEXT>"
                      "<SPECIAL_VALUE_INDEX>0</SPECIAL_VALUE_INDEX></Special_Values>\n";
    if (!quantification.isNull())
        text +=
            l2a ? "<QUANTIFICATION_VALUES_LIST><BOA_QUANTIFICATION_VALUE unit=\"none\">" +
                      quantification +
                      "</BOA_QUANTIFICATION_VALUE>"
                      "<AOT_QUANTIFICATION_VALUE unit=\"none\">1000.0</AOT_QUANTIFICATION_VALUE>"
                      "</QUANTIFICATION_VALUES_LIST>\n"
                : "<QUANTIFICATION_VALUE unit=\"none\">" + quantification +
                      "</QUANTIFICATION_VALUE>\n";
    if (offsetList) {
        const QByteArray list = l2a ? "BOA_ADD_OFFSET_VALUES_LIST" : "Radiometric_Offset_List";
        const QByteArray item = l2a ? "BOA_ADD_OFFSET" : "RADIO_ADD_OFFSET";
        text += '<' + list + ">\n";
        for (const auto &[id, value] : *offsetList)
            text += '<' + item + " band_id=\"" + id + "\">" + value + "</" + item + ">\n";
        text += "</" + list + ">\n";
    }
    text += "<Reflectance_Conversion><U>0.97</U></Reflectance_Conversion>\n"
            "</Product_Image_Characteristics>\n"
            "</n1:General_Info>\n</" +
            root + ">\n";
    return text;
}

} // namespace fixtures
