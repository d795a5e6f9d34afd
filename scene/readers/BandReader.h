#pragma once

// The readers behind loadScene: one per file format, each reading one band
// of a file onto a working grid without holding the full-size band.

#include "BandValues.h"
#include "NearestIndices.h"

#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The ground a georeferenced band covers, in its map units.
struct GeoExtent {
    double left = 0, top = 0, right = 0, bottom = 0;
    double pixelWidth = 0, pixelHeight = 0;
};

struct RasterHeader {
    QSize size;      // full resolution
    int samples = 0; // bands in the file
    BandValues::Type type = BandValues::Type::UInt8;
    std::optional<double> noData;    // the file's own no-data value
    std::optional<GeoExtent> extent; // where the file carries GeoTIFF georeferencing
};

// No single buffer a reader decodes into may be larger than this.
inline constexpr qint64 kDecodeBudget = qint64(128) << 20;

class BandReader
{
public:
    virtual ~BandReader() = default;
    const RasterHeader &header() const { return m_header; }

    // Fills `out` (sized to the working grid, of header().type) with the
    // values of `sample` nearest to each grid pixel's centre, read from the
    // smallest reduced image of the file that is at least the grid's size.
    // `progress` gets 0 to 1. On failure returns false with `error` set (a
    // clause in Spanish, without the file's name).
    virtual bool read(int sample, BandValues &out, const std::atomic<bool> &cancel,
                      const std::function<void(double)> &progress) = 0;

    QString error;
    QSize readSize; // the size of the image read, after read()

protected:
    RasterHeader m_header;
};

// How much of a file opening it reads: what a load needs before reading the
// bands (for PNG and JPEG, the whole picture), or the header only, to look at
// the file.
enum class Opening { Whole, HeaderOnly };

// Opens a band file by its contents and reads its header. Null with
// `error` set when the file is no image this program reads.
std::unique_ptr<BandReader> openBandReader(const QString &path, QString *error,
                                           Opening opening = Opening::Whole);

// Makes libtiff know the GeoTIFF tags it reads and writes (pixel scale and
// tie points). Idempotent; called before any TIFF is opened.
void registerGeoTiffTags();
