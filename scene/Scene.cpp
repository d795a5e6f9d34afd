#include "Scene.h"

#include "MemoryBudget.h"
#include "Stretch.h"
#include "scene/readers/ReaderModule.h"
#include "scene/readers/ReaderTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <iterator>
#include <new>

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

// By role: more than one band given for it.
constexpr const char *kRoleTwice[3] = {
    QT_TRANSLATE_NOOP("SceneReaders",
                      "Se ha dado más de una banda roja; se espera una sola banda para cada papel"),
    QT_TRANSLATE_NOOP("SceneReaders", "Se ha dado más de una banda del infrarrojo cercano (IRC); "
                                      "se espera una sola banda para cada papel"),
    QT_TRANSLATE_NOOP("SceneReaders",
                      "Se ha dado más de una banda del infrarrojo de onda corta (SWIR); se espera "
                      "una sola banda para cada papel"),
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

using Readers = std::vector<std::unique_ptr<BandReader>>;

// The sensor and product a band's name tells: "Landsat OLI LC09_L2SP_…".
QString sensorAndProduct(const BandName &name)
{
    return name.product.isEmpty()
               ? sensorName(name.sensor)
               : QStringLiteral("%1 %2").arg(sensorName(name.sensor), name.product);
}

// Empty when the bands cover the same ground, else the message.
SceneLoad checkSameGround(const std::vector<BandSource> &bands, const Readers &readers)
{
    std::vector<BandName> names;
    for (const BandSource &band : bands)
        names.push_back(recogniseBandName(band.path));
    // Two sensors never make one scene, even where their extents agree (a
    // web viewer's export carries no date to tell them apart); names that
    // tell no sensor say nothing here.
    const auto reference = std::find_if(names.begin(), names.end(), [](const BandName &name) {
        return name.sensor != Sensor::Unknown;
    });
    for (auto other = reference; other != names.end(); ++other) {
        if (other->sensor == Sensor::Unknown || other->sensor == reference->sensor)
            continue;
        const std::size_t i = std::size_t(other - names.begin());
        const std::size_t first = std::size_t(reference - names.begin());
        return failure(
            bands[i].path,
            ReaderTexts::tr("es de otra escena y de otro sensor que %1 (%2 frente a %3); "
                            "se esperan tres bandas de una misma escena")
                .arg(quotedFileName(bands[first].path), sensorAndProduct(*other),
                     sensorAndProduct(*reference)));
    }

    std::vector<QString> keys;
    for (const BandName &name : names)
        keys.push_back(name.groundKey);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        if (!keys[0].isEmpty() && !keys[i].isEmpty() && keys[0] != keys[i])
            return failure(bands[i].path,
                           ReaderTexts::tr("es de otra escena que %1 (%2 frente a %3); se "
                                           "esperan tres bandas de una misma escena")
                               .arg(quotedFileName(bands[0].path), keys[i], keys[0]));
    }
    const bool named =
        std::none_of(keys.begin(), keys.end(), [](const QString &key) { return key.isEmpty(); });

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
        for (std::size_t i = 1; i < readers.size(); ++i) {
            const GeoExtent &a = *readers[0]->header().extent;
            const GeoExtent &b = *readers[i]->header().extent;
            if (!extentsAgree(a, b, tolerance))
                return failure(
                    bands[i].path,
                    ReaderTexts::tr("no cubre el mismo terreno que %1 (sus extensiones difieren "
                                    "en más de un píxel); se esperan tres bandas de una misma "
                                    "escena")
                        .arg(quotedFileName(bands[0].path)));
        }
        return {};
    }
    if (named)
        return {};
    const QSize first = readers[0]->header().size;
    const double ratio = double(first.width()) / first.height();
    for (std::size_t i = 1; i < readers.size(); ++i) {
        const QSize size = readers[i]->header().size;
        const double other = double(size.width()) / size.height();
        if (std::abs(other - ratio) > 0.01 * ratio)
            return failure(bands[i].path,
                           ReaderTexts::tr("tiene otra proporción que %1 (%2 × %3 frente a %4 × "
                                           "%5), así que no cubre el mismo terreno; se esperan "
                                           "tres bandas de una misma escena")
                               .arg(quotedFileName(bands[0].path))
                               .arg(size.width())
                               .arg(size.height())
                               .arg(first.width())
                               .arg(first.height()));
    }
    return {};
}

// A band's read that runs out of memory: it stops the others, and the load
// says the scene does not fit instead of ending the program.
template <typename Read>
auto stoppedOnBadAlloc(std::atomic<bool> &stop, std::atomic<bool> &outOfMemory, Read read)
{
    return [&stop, &outOfMemory, read]() -> bool {
        try {
            return read();
        } catch (const std::bad_alloc &) {
            outOfMemory.store(true);
            stop.store(true);
            return false;
        }
    };
}

// The working grid: the finest band's shape, at most kWorkingSide long.
QSize workingGrid(const Readers &readers)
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

// ---------------------------------------------------------------- Scene

const SceneBand *Scene::band(BandRole role) const
{
    if (role == BandRole::None)
        return nullptr;
    const auto at = std::find_if(bands.begin(), bands.end(),
                                 [role](const SceneBand &band) { return band.role == role; });
    return at == bands.end() ? nullptr : &*at;
}

std::array<QImage, 3> Scene::images() const
{
    std::array<QImage, 3> images;
    for (BandRole role : kRoles)
        if (const SceneBand *shown = band(role))
            images[int(role)] = shown->image;
    return images;
}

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

namespace
{

// The request's bands with a file, or the refusal: each role given once, no
// band given twice, no band number below 1.
SceneLoad checkRequest(const SceneRequest &request, std::vector<BandSource> &bands)
{
    // A band without a file is left out: a role left empty is missing.
    std::copy_if(request.bands.begin(), request.bands.end(), std::back_inserter(bands),
                 [](const BandSource &band) { return band.isSet(); });
    for (BandRole role : kRoles) {
        const auto given = std::count_if(bands.begin(), bands.end(),
                                         [role](const BandSource &b) { return b.role == role; });
        if (given == 0)
            return failure({}, ReaderTexts::tr(kMissingBand[int(role)]));
        if (given > 1)
            return failure({}, ReaderTexts::tr(kRoleTwice[int(role)]));
    }
    for (const BandSource &band : bands) {
        if (band.sample < 0)
            return failure(band.path,
                           ReaderTexts::tr("banda %1 inexistente; se espera una banda desde la 1")
                               .arg(band.sample + 1));
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            const BandSource &a = bands[i], &b = bands[j];
            const QFileInfo fa(a.path), fb(b.path);
            const bool sameFile = fa.exists() && fb.exists()
                                      ? fa.canonicalFilePath() == fb.canonicalFilePath()
                                      : fa.absoluteFilePath() == fb.absoluteFilePath();
            if (!sameFile || a.sample != b.sample)
                continue;
            if (a.role == BandRole::None || b.role == BandRole::None)
                return failure(a.path, ReaderTexts::tr("se ha dado dos veces, con su banda %1; "
                                                       "se espera cada banda una sola vez")
                                           .arg(a.sample + 1));
            // The pair's index is the sum of its roles' less one.
            return failure(
                a.path,
                ReaderTexts::tr(kSameBandTwice[int(a.role) + int(b.role) - 1]).arg(a.sample + 1));
        }
    }
    return {};
}

// Opens each band's file and reads its header, or the refusal.
SceneLoad openReaders(const std::vector<BandSource> &bands, const std::atomic<bool> &cancel,
                      BandOpener open, Readers &readers)
{
    readers.resize(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (cancel.load())
            return cancelled();
        const BandSource &band = bands[i];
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
    return {};
}

// Reading the bands onto the grid: each on a thread of its own, at most
// kReadsAtOnce at a time, while the caller's thread reports progress and
// stops the others when one fails or the caller cancels.
class BandReads
{
public:
    BandReads(const SceneRequest &request, const std::vector<BandSource> &bands, Readers &readers,
              QSize grid, Scene &scene)
        : m_request(request), m_bands(bands), m_readers(readers), m_grid(grid), m_scene(scene),
          m_done(bands.size()), m_errors(bands.size()), m_succeeded(bands.size(), false)
    {
        m_scene.bands.resize(bands.size());
    }

    SceneLoad run(const std::atomic<bool> &cancel, const SceneProgress &progress)
    {
        const std::size_t count = m_bands.size();
        std::atomic<std::size_t> next{0};
        std::vector<std::future<void>> reads;
        for (std::size_t r = 0; r < std::min(count, kReadsAtOnce); ++r)
            reads.push_back(std::async(std::launch::async, [&] {
                for (std::size_t i = next++; i < count && !m_stop.load(); i = next++)
                    m_succeeded[i] =
                        stoppedOnBadAlloc(m_stop, m_outOfMemory, [&, i] { return read(i); })();
            }));
        int reported = -1;
        for (auto &reading : reads) {
            while (reading.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
                if (cancel.load())
                    m_stop.store(true);
                const int percent = int(100 * doneFraction());
                if (progress && percent != reported)
                    progress(reported = percent);
            }
        }
        for (auto &reading : reads)
            reading.get();
        if (cancel.load())
            return cancelled();
        if (m_outOfMemory.load())
            return failure({}, ranOutOfMemory(m_request));
        // The first failure is the one to tell; the others only stopped.
        for (std::size_t i = 0; i < count; ++i)
            if (!m_succeeded[i] && !m_errors[i].isEmpty())
                return failure(m_bands[i].path, m_errors[i]);
        if (std::find(m_succeeded.begin(), m_succeeded.end(), false) != m_succeeded.end())
            return cancelled();
        if (progress && reported != 100)
            progress(100);
        return {};
    }

private:
    double doneFraction() const
    {
        double sum = 0;
        for (const std::atomic<double> &fraction : m_done)
            sum += fraction.load();
        return sum / double(m_done.size());
    }

    // One band: its values on the grid, then its stretched picture.
    bool read(std::size_t i)
    {
        const BandSource &source = m_bands[i];
        SceneBand &band = m_scene.bands[i];
        const RasterHeader &header = m_readers[i]->header();
        beforeBandAllocation(int(i));
        band.values = BandValues(header.type, m_grid.width(), m_grid.height());
        const bool zeroFill = m_request.sensor != Sensor::Unknown ||
                              recogniseBandName(source.path).sensor != Sensor::Unknown;
        band.values.setNoData(header.noData, zeroFill);
        if (!m_readers[i]->read(source.sample, band.values, m_stop,
                                [this, i](double f) { m_done[i].store(f); }))
            return fail(i, m_readers[i]->error);
        m_done[i].store(1.0);
        if (!stretch(band.values, band.image))
            return fail(i, ReaderTexts::tr("todos sus píxeles son «sin datos»; se espera una "
                                           "banda con algún valor válido"));
        band.number = source.number;
        band.role = source.role;
        band.path = source.path;
        band.sample = source.sample;
        band.fileSize = header.size;
        band.readSize = m_readers[i]->readSize;
        m_readers[i].reset(); // close the file now
        return true;
    }

    bool fail(std::size_t i, const QString &error)
    {
        m_errors[i] = error;
        m_stop.store(true);
        return false;
    }

    const SceneRequest &m_request;
    const std::vector<BandSource> &m_bands;
    Readers &m_readers;
    const QSize m_grid;
    Scene &m_scene;
    std::atomic<bool> m_stop{false}, m_outOfMemory{false};
    std::vector<std::atomic<double>> m_done;
    std::vector<QString> m_errors;
    std::vector<char> m_succeeded;
};

} // namespace

SceneLoad loadScene(const SceneRequest &request, const std::atomic<bool> &cancel,
                    const SceneProgress &progress, BandOpener open)
{
    std::vector<BandSource> bands;
    if (SceneLoad refused = checkRequest(request, bands); !refused.error.message.isEmpty())
        return refused;
    Readers readers;
    if (SceneLoad refused = openReaders(bands, cancel, open, readers);
        !refused.error.message.isEmpty())
        return refused;
    if (SceneLoad refused = checkSameGround(bands, readers); !refused.error.message.isEmpty())
        return refused;

    const QSize grid = workingGrid(readers);
    std::vector<RasterHeader> headers;
    for (const auto &reader : readers)
        headers.push_back(reader->header());
    if (const QString refusal = memoryRefusal(request, grid, headers); !refusal.isEmpty())
        return failure({}, refusal);

    auto scene = std::make_shared<Scene>();
    scene->name = request.name;
    scene->sensor = request.sensor;
    BandReads reads(request, bands, readers, grid, *scene);
    if (SceneLoad ended = reads.run(cancel, progress); !ended.error.message.isEmpty())
        return ended;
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
