#include "Scene.h"

#include "scene/readers/ReaderModule.h"
#include "scene/readers/ReaderTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>

// ---------------------------------------------------------------- stretch

namespace
{

// By role: red, near infrared, short-wave infrared. Whole sentences, as the
// role's name agrees with the words around it.
constexpr const char *kMissingBand[3] = {
    QT_TRANSLATE_NOOP("SceneReaders", "Falta la banda roja; se esperan las tres bandas"),
    QT_TRANSLATE_NOOP("SceneReaders",
                      "Falta la banda del infrarrojo cercano (IRC); se esperan las tres bandas"),
    QT_TRANSLATE_NOOP("SceneReaders",
                      "Falta la banda del infrarrojo de onda corta (SWIR); se esperan las tres "
                      "bandas"),
};

// By the pair of roles given the same band: (red, NIR), (red, SWIR), (NIR, SWIR).
constexpr const char *kSameBandTwice[3] = {
    QT_TRANSLATE_NOOP("SceneReaders",
                      "se ha dado, con su banda %1, como banda roja y como banda del infrarrojo "
                      "cercano (IRC); se espera una banda distinta para cada papel"),
    QT_TRANSLATE_NOOP("SceneReaders",
                      "se ha dado, con su banda %1, como banda roja y como banda del infrarrojo "
                      "de onda corta (SWIR); se espera una banda distinta para cada papel"),
    QT_TRANSLATE_NOOP("SceneReaders",
                      "se ha dado, con su banda %1, como banda del infrarrojo cercano (IRC) y "
                      "como banda del infrarrojo de onda corta (SWIR); se espera una banda "
                      "distinta para cada papel"),
};

// The value at the q-th fraction of n sorted values, by nearest rank.
std::size_t rankOf(double q, std::size_t n)
{
    return std::size_t(std::floor(q * double(n - 1) + 0.5));
}

// Maps valid values from [low, high] to 0..255; no-data black; a constant
// band mid grey. Returns false when no pixel is valid.
template <typename Map> void paint(const BandValues &values, QImage &image, const Map &map)
{
    for (int y = 0; y < values.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < values.width(); ++x) {
            const double v = values.storedAt(x, y);
            line[x] = values.isNoData(v) ? 0 : map(v);
        }
    }
}

bool stretch(const BandValues &values, QImage &image)
{
    image = QImage(values.width(), values.height(), QImage::Format_Grayscale8);
    if (image.isNull())
        return false;
    double low = 0, high = 0;
    std::size_t valid = 0;
    const bool small = values.bytesPerValue() <= 2 && values.isInteger();
    if (small) {
        // 8- and 16-bit bands: a histogram gives exact percentiles cheaply.
        std::vector<quint32> histogram(65536);
        const int offset =
            values.type() == BandValues::Type::Int8 || values.type() == BandValues::Type::Int16
                ? 32768
                : 0;
        for (int y = 0; y < values.height(); ++y)
            for (int x = 0; x < values.width(); ++x) {
                const double v = values.storedAt(x, y);
                if (!values.isNoData(v)) {
                    ++histogram[std::size_t(int(v) + offset)];
                    ++valid;
                }
            }
        if (valid == 0)
            return false;
        const auto valueAtRank = [&](std::size_t rank) {
            std::size_t seen = 0;
            for (std::size_t i = 0; i < histogram.size(); ++i) {
                seen += histogram[i];
                if (seen > rank)
                    return double(int(i) - offset);
            }
            return double(65535 - offset);
        };
        low = valueAtRank(rankOf(0.02, valid));
        high = valueAtRank(rankOf(0.98, valid));
    } else {
        std::vector<double> all;
        all.reserve(std::size_t(values.width()) * std::size_t(values.height()));
        for (int y = 0; y < values.height(); ++y)
            for (int x = 0; x < values.width(); ++x) {
                const double v = values.storedAt(x, y);
                if (!values.isNoData(v) && std::isfinite(v))
                    all.push_back(v);
            }
        valid = all.size();
        if (valid == 0)
            return false;
        const std::size_t lowRank = rankOf(0.02, valid), highRank = rankOf(0.98, valid);
        std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(lowRank), all.end());
        low = all[lowRank];
        std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(highRank), all.end());
        high = all[highRank];
    }
    if (high <= low) {
        // Nearly constant: a constant band is mid grey; otherwise the few
        // values off the common one still show which side they lie on.
        const double common = low;
        paint(values, image, [common](double v) -> uchar {
            return v < common ? 0 : v > common ? 255 : 128;
        });
        return true;
    }
    const double scale = 255.0 / (high - low);
    paint(values, image, [low, scale](double v) -> uchar {
        if (std::isinf(v))
            return v < 0 ? 0 : 255;
        return uchar(std::clamp(std::lround((v - low) * scale), 0L, 255L));
    });
    return true;
}

SceneLoad failure(const QString &file, const QString &clause)
{
    SceneLoad load;
    load.error.file = file;
    load.error.message =
        file.isEmpty() ? clause : QStringLiteral("%1: %2").arg(quotedFileName(file), clause);
    return load;
}

SceneLoad cancelled()
{
    SceneLoad load;
    load.error.cancelled = true;
    load.error.message = ReaderTexts::tr("Carga cancelada");
    return load;
}

bool extentsAgree(const GeoExtent &a, const GeoExtent &b, double tolerance)
{
    return std::abs(a.left - b.left) <= tolerance && std::abs(a.right - b.right) <= tolerance &&
           std::abs(a.top - b.top) <= tolerance && std::abs(a.bottom - b.bottom) <= tolerance;
}

// Empty when the three bands cover the same ground, else the message.
SceneLoad checkSameGround(const SceneRequest &request,
                          const std::array<std::unique_ptr<BandReader>, 3> &readers)
{
    std::array<QString, 3> keys;
    for (int i = 0; i < 3; ++i)
        keys[i] = recogniseBandName(request.bands[i].path).groundKey;
    for (int i = 1; i < 3; ++i) {
        if (!keys[0].isEmpty() && !keys[i].isEmpty() && keys[0] != keys[i])
            return failure(request.bands[i].path,
                           ReaderTexts::tr("es de otra escena que %1 (%2 frente a %3); se "
                                           "esperan tres bandas de una misma escena")
                               .arg(quotedFileName(request.bands[0].path), keys[i], keys[0]));
    }
    const bool named = !keys[0].isEmpty() && !keys[1].isEmpty() && !keys[2].isEmpty();

    bool georeferenced = true;
    double tolerance = 0;
    for (const auto &reader : readers) {
        const auto &extent = reader->header().extent;
        if (!extent) {
            georeferenced = false;
            break;
        }
        tolerance = std::max({tolerance, extent->pixelWidth, extent->pixelHeight});
    }
    if (georeferenced) {
        for (int i = 1; i < 3; ++i) {
            const GeoExtent &a = *readers[0]->header().extent;
            const GeoExtent &b = *readers[i]->header().extent;
            if (!extentsAgree(a, b, tolerance))
                return failure(
                    request.bands[i].path,
                    ReaderTexts::tr("no cubre el mismo terreno que %1 (sus extensiones difieren "
                                    "en más de un píxel); se esperan tres bandas de una misma "
                                    "escena")
                        .arg(quotedFileName(request.bands[0].path)));
        }
        return {};
    }
    if (named)
        return {};
    const QSize first = readers[0]->header().size;
    const double ratio = double(first.width()) / first.height();
    for (int i = 1; i < 3; ++i) {
        const QSize size = readers[i]->header().size;
        const double other = double(size.width()) / size.height();
        if (std::abs(other - ratio) > 0.01 * ratio)
            return failure(request.bands[i].path,
                           ReaderTexts::tr("tiene otra proporción que %1 (%2 × %3 frente a %4 × "
                                           "%5), así que no cubre el mismo terreno; se esperan "
                                           "tres bandas de una misma escena")
                               .arg(quotedFileName(request.bands[0].path))
                               .arg(size.width())
                               .arg(size.height())
                               .arg(first.width())
                               .arg(first.height()));
    }
    return {};
}

// The working grid: the finest band's shape, at most kWorkingSide long.
QSize workingGrid(const std::array<std::unique_ptr<BandReader>, 3> &readers)
{
    QSize finest;
    for (const auto &reader : readers) {
        const QSize s = reader->header().size;
        if (qint64(s.width()) * s.height() > qint64(finest.width()) * finest.height())
            finest = s;
    }
    const int longSide = std::max(finest.width(), finest.height());
    if (longSide <= kWorkingSide)
        return finest;
    const double scale = double(kWorkingSide) / longSide;
    return QSize(std::max(1, int(std::lround(finest.width() * scale))),
                 std::max(1, int(std::lround(finest.height() * scale))));
}

} // namespace

// ---------------------------------------------------------------- loadScene

SceneLoad loadScene(const SceneRequest &request, const std::atomic<bool> &cancel,
                    const SceneProgress &progress)
{
    QString error;
    const SceneReaderFunctions *readers = sceneReaders(&error);
    if (!readers)
        return failure({}, error);
    return loadScene(request, cancel, progress, readers->openBandReader);
}

SceneLoad loadScene(const SceneRequest &request, const std::atomic<bool> &cancel,
                    const SceneProgress &progress, BandOpener open)
{
    for (int i = 0; i < 3; ++i) {
        if (!request.bands[i].isSet())
            return failure({}, ReaderTexts::tr(kMissingBand[i]));
        if (request.bands[i].sample < 0)
            return failure(request.bands[i].path,
                           ReaderTexts::tr("banda %1 inexistente; se espera una banda desde la 1")
                               .arg(request.bands[i].sample + 1));
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            const BandSource &a = request.bands[i], &b = request.bands[j];
            const QFileInfo fa(a.path), fb(b.path);
            const bool sameFile = fa.exists() && fb.exists()
                                      ? fa.canonicalFilePath() == fb.canonicalFilePath()
                                      : fa.absoluteFilePath() == fb.absoluteFilePath();
            if (sameFile && a.sample == b.sample)
                return failure(a.path,
                               ReaderTexts::tr(kSameBandTwice[i + j - 1]).arg(a.sample + 1));
        }
    }

    std::array<std::unique_ptr<BandReader>, 3> readers;
    for (int i = 0; i < 3; ++i) {
        if (cancel.load())
            return cancelled();
        const BandSource &band = request.bands[i];
        QString clause;
        readers[i] = open(band.path, &clause, Opening::Whole);
        if (!readers[i])
            return failure(band.path, clause);
        const RasterHeader &header = readers[i]->header();
        if (header.size.width() < 2 || header.size.height() < 2)
            return failure(band.path,
                           ReaderTexts::tr("la banda mide %1 × %2 píxeles; se espera una imagen de "
                                           "al menos 2 × 2")
                               .arg(header.size.width())
                               .arg(header.size.height()));
        if (band.sample >= header.samples)
            return failure(band.path,
                           ReaderTexts::tr("tiene %1 banda(s) y se ha pedido la %2; se espera una "
                                           "banda entre la 1 y la %1")
                               .arg(header.samples)
                               .arg(band.sample + 1));
    }
    if (SceneLoad refused = checkSameGround(request, readers); !refused.error.message.isEmpty())
        return refused;

    const QSize grid = workingGrid(readers);
    auto scene = std::make_shared<Scene>();
    scene->name = request.name;
    scene->sensor = request.sensor;

    // The three bands are read at once; this thread reports progress and
    // stops the others when one fails or the caller cancels.
    std::atomic<bool> stop{false};
    std::array<std::atomic<double>, 3> done{};
    std::array<QString, 3> errors;
    std::array<std::future<bool>, 3> reads;
    for (int i = 0; i < 3; ++i) {
        reads[i] = std::async(std::launch::async, [&, i] {
            const BandSource &source = request.bands[i];
            SceneBand &band = scene->bands[i];
            const RasterHeader &header = readers[i]->header();
            band.values = BandValues(header.type, grid.width(), grid.height());
            const bool zeroFill = request.sensor != Sensor::Unknown ||
                                  recogniseBandName(source.path).sensor != Sensor::Unknown;
            band.values.setNoData(header.noData, zeroFill);
            const bool ok = readers[i]->read(source.sample, band.values, stop,
                                             [&done, i](double f) { done[i].store(f); });
            if (!ok) {
                errors[i] = readers[i]->error;
                stop.store(true);
                return false;
            }
            done[i].store(1.0);
            if (!stretch(band.values, band.image)) {
                errors[i] = ReaderTexts::tr("todos sus píxeles son «sin datos»; se espera una "
                                            "banda con algún valor válido");
                stop.store(true);
                return false;
            }
            band.number = source.number;
            band.path = source.path;
            band.sample = source.sample;
            band.fileSize = header.size;
            band.readSize = readers[i]->readSize;
            readers[i].reset(); // close the file now
            return true;
        });
    }
    int reported = -1;
    for (auto &read : reads) {
        while (read.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
            if (cancel.load())
                stop.store(true);
            const int percent = int(100 * (done[0] + done[1] + done[2]) / 3);
            if (progress && percent != reported)
                progress(reported = percent);
        }
    }
    if (cancel.load())
        return cancelled();
    // The first failure is the one to tell; the others only stopped.
    std::array<bool, 3> ok{};
    for (int i = 0; i < 3; ++i)
        ok[i] = reads[i].get();
    for (int i = 0; i < 3; ++i)
        if (!ok[i] && !errors[i].isEmpty())
            return failure(request.bands[i].path, errors[i]);
    if (!ok[0] || !ok[1] || !ok[2])
        return cancelled();
    if (progress && reported != 100)
        progress(100);
    return {scene, {}};
}

BandFileInfo inspectBandFile(const QString &path)
{
    BandFileInfo info;
    const SceneReaderFunctions *readers = sceneReaders(&info.error);
    if (!readers)
        return info;
    QString clause;
    const auto reader = readers->openBandReader(path, &clause, Opening::HeaderOnly);
    if (!reader) {
        info.error = QStringLiteral("%1: %2").arg(quotedFileName(path), clause);
        return info;
    }
    info.bands = reader->header().samples;
    info.size = reader->header().size;
    return info;
}
