// Makes the scene pictures the program compiles in (assets/*.jpg) from the
// Landsat 7 ETM+ subset L7_ETMs.tif: a grey picture of each of its six bands
// (1, 2, 3, 4, 5 and 7) and the six colour composites of bands 3, 4 and 5;
// and, for the probe, the file's own values of the six bands (assets/values/).
//
// The values: one PNG a band, values/band<N>.png for ETM+ band N, 8-bit grey
// (colour type 0, bit depth 8, no palette), the same 261 x 263 window as the
// pictures, row by row from the top left; pixel (x, y) is the band's value at
// that pixel of the window, exactly as the TIFF holds it (no stretch). Qt reads
// one as a QImage::Format_Grayscale8 image, and the tool reads each back that
// way before it is done.
//
// Usage: scene-pictures <L7_ETMs.tif> <output folder>

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The only input this tool is meant for; anything else is refused rather than guessed at.
constexpr uint32_t kSceneWidth = 349;
constexpr uint32_t kSceneHeight = 352;
constexpr uint16_t kSceneSamples = 6; // ETM+ bands 1, 2, 3, 4, 5, 7 in that order
constexpr uint16_t kSceneBits = 8;

constexpr int kWindowWidth = 261;
constexpr int kWindowHeight = 263;
// Flush with the east edge and a little below the top: vegetation in the north-west, town
// in the middle and the sea along the east and south-east all fit in one window.
constexpr int kWindowLeft = 88;
constexpr int kWindowTop = 60;
static_assert(kWindowLeft + kWindowWidth <= int(kSceneWidth));
static_assert(kWindowTop + kWindowHeight <= int(kSceneHeight));

// Percentiles of the linear display stretch: cuts the few extreme pixels (surf, roofs).
constexpr int kLowPercent = 2;
constexpr int kHighPercent = 98;

constexpr int kJpegQuality = 90;

struct BandSource {
    int number; // ETM+ band number, as the program names it
    int sample; // index of that band among the pixel's samples
};
constexpr std::array<BandSource, kSceneSamples> kBands{
    {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {7, 5}}};

// Band on the red, green and blue gun.
constexpr std::array<std::string_view, 6> kComposites{"345", "354", "435", "453", "534", "543"};

using Plane = std::vector<uint8_t>; // kWindowWidth * kWindowHeight, row by row
using Planes = std::array<Plane, kBands.size()>;

// libtiff reports through callbacks; keep the last error so the exception can say it.
std::string lastTiffError;

std::string formatMessage(const char *module, const char *fmt, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, fmt, args);
    return module ? std::string(module) + ": " + text : std::string(text);
}

void onTiffError(const char *module, const char *fmt, va_list args)
{
    lastTiffError = formatMessage(module, fmt, args);
}

void onTiffWarning(const char *module, const char *fmt, va_list args)
{
    const std::string message = formatMessage(module, fmt, args);
    // The GeoTIFF tags are unknown to plain libtiff and not needed here.
    if (message.find("Unknown field with tag") != std::string::npos)
        return;
    std::fprintf(stderr, "libtiff warning: %s\n", message.c_str());
}

[[noreturn]] void fail(const std::string &what)
{
    std::string message = what;
    if (!lastTiffError.empty())
        message += " (" + lastTiffError + ")";
    throw std::runtime_error(message);
}

struct TiffCloser {
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

template <typename T> T requiredField(TIFF *tiff, uint32_t tag, const char *name)
{
    T value{};
    if (TIFFGetFieldDefaulted(tiff, tag, &value) != 1)
        fail(std::string("the TIFF has no ") + name + " tag");
    return value;
}

// Returns the window of the scene, pixel-interleaved with kSceneSamples samples a pixel.
std::vector<uint8_t> readWindow(const std::string &path)
{
    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(path.c_str(), "r"));
    if (!tiff)
        fail("cannot open " + path + " as TIFF");

    const auto width = requiredField<uint32_t>(tiff.get(), TIFFTAG_IMAGEWIDTH, "ImageWidth");
    const auto height = requiredField<uint32_t>(tiff.get(), TIFFTAG_IMAGELENGTH, "ImageLength");
    const auto samples =
        requiredField<uint16_t>(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, "SamplesPerPixel");
    const auto bits = requiredField<uint16_t>(tiff.get(), TIFFTAG_BITSPERSAMPLE, "BitsPerSample");
    const auto format = requiredField<uint16_t>(tiff.get(), TIFFTAG_SAMPLEFORMAT, "SampleFormat");
    const auto planar =
        requiredField<uint16_t>(tiff.get(), TIFFTAG_PLANARCONFIG, "PlanarConfiguration");

    if (width != kSceneWidth || height != kSceneHeight)
        fail(path + " is " + std::to_string(width) + " x " + std::to_string(height) +
             ", expected " + std::to_string(kSceneWidth) + " x " + std::to_string(kSceneHeight));
    if (samples != kSceneSamples)
        fail(path + " has " + std::to_string(samples) + " samples per pixel, expected " +
             std::to_string(kSceneSamples));
    if (bits != kSceneBits || format != SAMPLEFORMAT_UINT)
        fail(path + " has " + std::to_string(bits) + "-bit samples of format " +
             std::to_string(format) + ", expected 8-bit unsigned integers");
    if (planar != PLANARCONFIG_CONTIG)
        fail(path + " is not pixel-interleaved (PlanarConfiguration " + std::to_string(planar) +
             ")");
    if (TIFFIsTiled(tiff.get()))
        fail(path + " is tiled; only strip images can be read by scanline");

    const size_t rowBytes = size_t(width) * samples;
    const tmsize_t scanlineSize = TIFFScanlineSize(tiff.get());
    if (scanlineSize <= 0 || size_t(scanlineSize) != rowBytes)
        fail(path + ": unexpected scanline size " + std::to_string(scanlineSize));

    std::vector<uint8_t> row(rowBytes);
    std::vector<uint8_t> window(size_t(kWindowWidth) * kWindowHeight * samples);
    const uint32_t lastRow = kWindowTop + kWindowHeight;
    // Rows are read in order from the first: compressed strips cannot be entered in the middle.
    for (uint32_t y = 0; y < lastRow; ++y) {
        if (TIFFReadScanline(tiff.get(), row.data(), y, 0) != 1)
            fail(path + ": cannot read row " + std::to_string(y));
        if (y < uint32_t(kWindowTop))
            continue;
        std::copy_n(row.begin() + size_t(kWindowLeft) * samples, size_t(kWindowWidth) * samples,
                    window.begin() + size_t(y - kWindowTop) * kWindowWidth * samples);
    }
    return window;
}

Plane bandOf(const std::vector<uint8_t> &window, int sample)
{
    Plane plane(size_t(kWindowWidth) * kWindowHeight);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = window[i * kSceneSamples + size_t(sample)];
    return plane;
}

// Nearest-rank percentile: the smallest value with at least percent% of the pixels at or below.
int percentile(const std::array<size_t, 256> &histogram, size_t count, int percent)
{
    const size_t rank = std::max<size_t>(1, (count * size_t(percent) + 99) / 100);
    size_t below = 0;
    for (int value = 0; value < 256; ++value) {
        below += histogram[size_t(value)];
        if (below >= rank)
            return value;
    }
    return 255;
}

struct Stretch {
    int low;
    int high;
};

Stretch stretchOf(const Plane &plane)
{
    std::array<size_t, 256> histogram{};
    for (uint8_t value : plane)
        ++histogram[value];
    return {percentile(histogram, plane.size(), kLowPercent),
            percentile(histogram, plane.size(), kHighPercent)};
}

// Linear stretch low..high -> 0..255, rounded half up in integers so every run agrees.
Plane stretched(const Plane &plane, Stretch s)
{
    const int range = s.high - s.low;
    Plane out(plane.size());
    for (size_t i = 0; i < plane.size(); ++i) {
        const int v = std::clamp(int(plane[i]), s.low, s.high) - s.low;
        out[i] = uint8_t((510 * v + range) / (2 * range));
    }
    return out;
}

// Always three colour channels, also for the grey pictures: Qt writes a Grayscale8 image as a
// one-component JPEG, and the program treats every picture alike.
QImage pictureOf(const Plane &red, const Plane &green, const Plane &blue)
{
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    for (int y = 0; y < kWindowHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kWindowWidth; ++x) {
            const size_t i = size_t(y) * kWindowWidth + size_t(x);
            line[x] = qRgb(red[i], green[i], blue[i]);
        }
    }
    return image;
}

void writeJpeg(const QImage &image, const std::filesystem::path &file)
{
    QImageWriter writer(QString::fromStdString(file.string()), "jpeg");
    writer.setQuality(kJpegQuality);
    // Baseline, standard Huffman tables: the plainest JPEG any decoder reads.
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + file.string() + ": " +
                                 writer.errorString().toStdString());
    std::printf("wrote %s\n", file.string().c_str());
}

QImage valuesOf(const Plane &plane)
{
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_Grayscale8);
    for (int y = 0; y < kWindowHeight; ++y)
        std::copy_n(plane.begin() + std::ptrdiff_t(y) * kWindowWidth, kWindowWidth,
                    image.scanLine(y));
    return image;
}

// PNG is lossless, but a plugin or a colour conversion could still change the values on the
// way in or out: the file is read back as the program will read it and compared.
void writeValues(const Plane &plane, const std::filesystem::path &file)
{
    const QString name = QString::fromStdString(file.string());
    QImageWriter writer(name, "png");
    if (!writer.write(valuesOf(plane)))
        throw std::runtime_error("cannot write " + file.string() + ": " +
                                 writer.errorString().toStdString());
    const QImage back(name);
    if (back.format() != QImage::Format_Grayscale8 || back != valuesOf(plane))
        throw std::runtime_error(file.string() + " does not read back as the values written");
    std::printf("wrote %s\n", file.string().c_str());
}

const Plane &planeFor(const Planes &planes, char digit)
{
    for (size_t b = 0; b < kBands.size(); ++b)
        if (kBands[b].number == digit - '0')
            return planes[b];
    throw std::logic_error(std::string("no band ") + digit);
}

void run(const std::string &input, const std::filesystem::path &outDir)
{
    if (!std::filesystem::is_directory(outDir))
        throw std::runtime_error(outDir.string() + " is not a folder");
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        throw std::runtime_error("this Qt has no JPEG writer (qt6-base image plugins missing?)");
    const std::filesystem::path valuesDir = outDir / "values";
    std::filesystem::create_directories(valuesDir);

    const std::vector<uint8_t> window = readWindow(input);

    Planes raw;
    Planes planes;
    for (size_t b = 0; b < kBands.size(); ++b) {
        raw[b] = bandOf(window, kBands[b].sample);
        const Stretch s = stretchOf(raw[b]);
        if (s.high <= s.low)
            throw std::runtime_error("band " + std::to_string(kBands[b].number) +
                                     " is flat in the window; nothing to stretch");
        std::printf("band %d: stretch %d..%d -> 0..255\n", kBands[b].number, s.low, s.high);
        planes[b] = stretched(raw[b], s);
    }

    for (size_t b = 0; b < kBands.size(); ++b)
        writeJpeg(pictureOf(planes[b], planes[b], planes[b]),
                  outDir / ("band" + std::to_string(kBands[b].number) + ".jpg"));
    for (std::string_view code : kComposites)
        writeJpeg(pictureOf(planeFor(planes, code[0]), planeFor(planes, code[1]),
                            planeFor(planes, code[2])),
                  outDir / ("composite" + std::string(code) + ".jpg"));
    for (size_t b = 0; b < kBands.size(); ++b)
        writeValues(raw[b], valuesDir / ("band" + std::to_string(kBands[b].number) + ".png"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // lets Qt find its image format plugins
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <L7_ETMs.tif> <output folder>\n", argv[0]);
        return 2;
    }
    TIFFSetErrorHandler(onTiffError);
    TIFFSetWarningHandler(onTiffWarning);
    try {
        run(argv[1], argv[2]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "scene-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
