#include "Scene.h"

#include "LessonBands.h"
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
SceneLoad checkSameGround(const std::vector<BandSource> &bands,
                          const std::vector<RasterHeader> &headers)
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
    for (const RasterHeader &header : headers) {
        const auto &extent = header.extent;
        if (!extent) {
            georeferenced = false;
            break;
        }
        tolerance = std::max({tolerance, extent->pixelWidth, extent->pixelHeight});
    }
    if (georeferenced) {
        for (std::size_t i = 1; i < headers.size(); ++i) {
            const GeoExtent &a = *headers[0].extent;
            const GeoExtent &b = *headers[i].extent;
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
    const QSize first = headers[0].size;
    const double ratio = double(first.width()) / first.height();
    for (std::size_t i = 1; i < headers.size(); ++i) {
        const QSize size = headers[i].size;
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

// The working grid: the finest band's shape, at most kWorkingSide long.
QSize workingGrid(const std::vector<RasterHeader> &headers)
{
    QSize finest;
    for (const RasterHeader &header : headers) {
        const QSize s = header.size;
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

QImage SceneBand::greyImage() const
{
    if (!image.isNull() || picture.isEmpty())
        return image;
    const QImage decoded(picture);
    return decoded.format() == QImage::Format_Grayscale8
               ? decoded
               : decoded.convertToFormat(QImage::Format_Grayscale8);
}

QSize Scene::size() const
{
    if (bands.empty())
        return {};
    const SceneBand &first = bands.front();
    return first.image.isNull() ? QSize(first.values.width(), first.values.height())
                                : first.image.size();
}

QString Scene::preparedComposite(const std::array<QString, 3> &onGuns) const
{
    for (const PreparedComposite &prepared : preparedComposites)
        if (prepared.onGuns == onGuns)
            return prepared.picture;
    return {};
}

std::vector<LessonCandidate> Scene::lessonCandidates() const
{
    std::vector<LessonCandidate> candidates;
    for (const SceneBand &b : bands)
        candidates.push_back({b.number, b.role});
    return candidates;
}

std::array<QImage, 3> Scene::images() const
{
    std::array<QImage, 3> images;
    const std::array<int, 3> boxes = lessonBoxes(sensor, lessonCandidates());
    for (std::size_t box = 0; box < boxes.size(); ++box)
        if (boxes[box] >= 0)
            images[box] = bands[std::size_t(boxes[box])].image;
    return images;
}

std::array<bool, 3> Scene::imagesMarkNoData() const
{
    std::array<bool, 3> marks{};
    const std::array<int, 3> boxes = lessonBoxes(sensor, lessonCandidates());
    for (std::size_t box = 0; box < boxes.size(); ++box)
        marks[box] = boxes[box] >= 0 && bands[std::size_t(boxes[box])].hasNoData;
    return marks;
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

// The request's bands with a file, or the refusal: three or more bands a
// composite can use, each role given at most once (a lesson band may be
// missing: the boxes then take others), no band given twice, no band number
// below 1.
SceneLoad checkRequest(const SceneRequest &request, std::vector<BandSource> &bands)
{
    // A band without a file is left out: a role left empty is missing.
    std::copy_if(request.bands.begin(), request.bands.end(), std::back_inserter(bands),
                 [](const BandSource &band) { return band.isSet(); });
    for (BandRole role : kRoles) {
        const auto given = std::count_if(bands.begin(), bands.end(),
                                         [role](const BandSource &b) { return b.role == role; });
        if (given > 1)
            return failure({}, ReaderTexts::tr(kRoleTwice[int(role)]));
    }
    if (!request.isComplete())
        return failure({}, ReaderTexts::tr("Faltan bandas: se esperan al menos tres bandas de una "
                                           "misma escena para las composiciones"));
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

// Opens a band's file and reads its header, or the refusal.
SceneLoad openReader(const BandSource &band, BandOpener open, std::unique_ptr<BandReader> &reader)
{
    QString clause;
    reader = open(band.path, &clause, Opening::Whole);
    if (!reader)
        return failure(band.path, clause);
    const RasterHeader &header = reader->header();
    if (header.size.width() < 2 || header.size.height() < 2)
        return failure(band.path,
                       ReaderTexts::tr("la banda mide %1 × %2 píxeles; se espera una imagen de "
                                       "al menos 2 × 2")
                           .arg(header.size.width())
                           .arg(header.size.height()));
    if (band.sample >= header.samples)
        return failure(band.path, ReaderTexts::tr("tiene %n bandas y se ha pedido la %1; se "
                                                  "espera una banda entre la 1 y la %n",
                                                  nullptr, header.samples)
                                      .arg(band.sample + 1));
    return {};
}

bool refused(const SceneLoad &load)
{
    return !load.error.message.isEmpty();
}

// Reading the bands onto the grid: at most readsAtOnce() at a time, on
// threads of their own, while the caller's thread reports progress and stops
// the others when one fails or the caller cancels. Growing, the first three
// bands are the lesson's: they are handed over together once read, then each
// other band as it ends, and only a lesson band's failure ends the load.
class BandReads
{
public:
    BandReads(const SceneRequest &request, const std::vector<BandSource> &bands, Readers &readers,
              QSize grid, Scene &scene, const GrowingLoad *growing)
        : m_request(request), m_bands(bands), m_readers(readers), m_grid(grid), m_scene(scene),
          m_growing(growing), m_done(bands.size()), m_errors(bands.size()), m_state(bands.size()),
          m_handedOver(bands.size(), false)
    {
        m_scene.bands.resize(bands.size());
        if (!growing)
            m_othersMayStart.store(true);
    }

    // Bands dropped before the reading (a file that would not open, another
    // ground, no memory for them): told once the lesson is handed over.
    void setDropped(std::vector<SceneError> dropped) { m_dropped = std::move(dropped); }

    // How each band's values become reflectance, in the order of the bands.
    void setReflectances(std::vector<Reflectance> reflectances)
    {
        m_reflectances = std::move(reflectances);
    }

    SceneLoad run(const std::atomic<bool> &cancel, const SceneProgress &progress)
    {
        const std::size_t count = m_bands.size();
        std::atomic<std::size_t> next{0};
        std::vector<std::future<void>> reads;
        for (std::size_t r = 0; r < std::min(count, readsAtOnce()); ++r)
            reads.push_back(std::async(std::launch::async, [&] {
                for (std::size_t i = next++; i < count; i = next++) {
                    // The others wait for the lesson to be on its way to the
                    // window, so that it is read and drawn as fast as alone.
                    if (!inLesson(i))
                        m_othersMayStart.wait(false);
                    if (!stop(i).load())
                        readOrFail(i);
                }
            }));
        int reported = -1;
        const auto report = [&] {
            const int percent = int(100 * doneFraction());
            if (progress && !m_lessonHandedOver && percent != reported)
                progress(reported = percent);
            handOver();
        };
        for (auto &reading : reads) {
            while (reading.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
                if (cancel.load())
                    stopAll();
                report();
            }
        }
        for (auto &reading : reads)
            reading.get();
        report();
        if (m_lessonHandedOver)
            return grownScene();
        if (cancel.load())
            return cancelled();
        if (m_outOfMemory.load())
            return failure({}, ranOutOfMemory(m_request));
        // The first failure is the one to tell; the others only stopped.
        for (std::size_t i = 0; i < count; ++i)
            if (m_state[i].load() == Failed && !m_errors[i].isEmpty())
                return failure(m_bands[i].path, m_errors[i]);
        if (std::any_of(m_state.begin(), m_state.end(),
                        [](const std::atomic<int> &state) { return state.load() != Read; }))
            return cancelled();
        if (progress && reported != 100)
            progress(100);
        return {};
    }

private:
    enum State { Waiting, Read, Failed };

    // The lesson's three bands, or every band of a load that does not grow.
    std::size_t lessonBands() const { return m_growing ? kRoles.size() : m_bands.size(); }
    bool inLesson(std::size_t i) const { return i < lessonBands(); }
    std::atomic<bool> &stop(std::size_t i) { return inLesson(i) ? m_stop : m_stopOthers; }
    void stopAll()
    {
        m_stop.store(true);
        m_stopOthers.store(true);
        letOthersStart();
    }
    void letOthersStart()
    {
        m_othersMayStart.store(true);
        m_othersMayStart.notify_all();
    }

    double doneFraction() const
    {
        double sum = 0;
        for (std::size_t i = 0; i < lessonBands(); ++i)
            sum += m_done[i].load();
        return sum / double(lessonBands());
    }

    // A read that runs out of memory stops what it belongs to, and the load
    // says the scene does not fit instead of ending the program.
    void readOrFail(std::size_t i)
    {
        bool read = false;
        try {
            read = this->read(i);
        } catch (const std::bad_alloc &) {
            if (inLesson(i)) {
                m_outOfMemory.store(true);
                stopAll();
            } else { // told once for all the others, without a file
                m_othersOutOfMemory.store(true);
                m_stopOthers.store(true);
            }
        }
        m_state[i].store(read ? Read : Failed);
    }

    // One band: its values on the grid, then its 8-bit picture.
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
        if (!m_readers[i]->read(source.sample, band.values, stop(i),
                                [this, i](double f) { m_done[i].store(f); })) {
            if (stop(i).load()) { // stopped, not failed: nothing to tell
                m_readers[i].reset();
                return false;
            }
            return fail(i, m_readers[i]->error);
        }
        m_done[i].store(1.0);
        // The conversion is known before the read: a product's band is drawn
        // by its reflectance, the others by their own range.
        if (!stretch(band.values, m_reflectances[i], band.image, &band.histogram, &band.hasNoData))
            return fail(i, ReaderTexts::tr("todos sus píxeles son «sin datos»; se espera una "
                                           "banda con algún valor válido"));
        band.number = source.number;
        band.role = source.role;
        band.path = source.path;
        band.sample = source.sample;
        band.fileSize = header.size;
        band.readSize = m_readers[i]->readSize;
        band.reflectance = m_reflectances[i];
        m_readers[i].reset(); // close the file now
        return true;
    }

    bool fail(std::size_t i, const QString &error)
    {
        m_errors[i] = error;
        if (inLesson(i))
            stopAll();
        m_readers[i].reset();
        return false;
    }

    // Growing: the lesson once its three bands are read, then each other
    // band that has ended since.
    void handOver()
    {
        if (!m_growing)
            return;
        if (!m_lessonHandedOver) {
            for (std::size_t i = 0; i < lessonBands(); ++i)
                if (m_state[i].load() != Read)
                    return;
            auto lesson = std::make_shared<Scene>();
            lesson->name = m_scene.name;
            lesson->sensor = m_scene.sensor;
            lesson->serial = m_scene.serial;
            lesson->notes = m_scene.notes;
            lesson->bands.assign(m_scene.bands.begin(),
                                 m_scene.bands.begin() + std::ptrdiff_t(lessonBands()));
            m_lessonHandedOver = true;
            if (m_growing->lessonRead)
                m_growing->lessonRead(std::move(lesson));
            if (m_growing->untilLessonShown)
                m_growing->untilLessonShown();
            letOthersStart();
            for (const SceneError &dropped : m_dropped)
                if (m_growing->bandDropped)
                    m_growing->bandDropped(dropped);
        }
        for (std::size_t i = lessonBands(); i < m_bands.size(); ++i) {
            if (m_handedOver[i])
                continue;
            const int state = m_state[i].load();
            if (state == Read && m_growing->bandRead)
                m_growing->bandRead(m_scene.bands[i]);
            // A band stopped by a cancel is not a failure to tell.
            if (state == Failed && !m_errors[i].isEmpty() && m_growing->bandDropped)
                m_growing->bandDropped(failure(m_bands[i].path, m_errors[i]).error);
            m_handedOver[i] = state != Waiting;
        }
        if (m_othersOutOfMemory.load() && !m_toldOutOfMemory && m_growing->bandDropped) {
            m_toldOutOfMemory = true;
            SceneError tooLarge;
            tooLarge.message = otherBandsTooLarge(m_request);
            m_growing->bandDropped(tooLarge);
        }
    }

    // The scene of every band read, in the order they were given.
    SceneLoad grownScene()
    {
        auto grown = std::make_shared<Scene>();
        grown->name = m_scene.name;
        grown->sensor = m_scene.sensor;
        grown->serial = m_scene.serial;
        grown->notes = m_scene.notes;
        for (std::size_t i = 0; i < m_bands.size(); ++i)
            if (m_state[i].load() == Read)
                grown->bands.push_back(m_scene.bands[i]);
        return {grown, {}};
    }

    const SceneRequest &m_request;
    const std::vector<BandSource> &m_bands;
    Readers &m_readers;
    const QSize m_grid;
    Scene &m_scene;
    const GrowingLoad *m_growing; // null: every band or nothing
    std::atomic<bool> m_stop{false}, m_stopOthers{false}, m_outOfMemory{false};
    std::atomic<bool> m_othersOutOfMemory{false};
    std::atomic<bool> m_othersMayStart{false}; // set at once where the load does not grow
    bool m_toldOutOfMemory = false;            // on the caller's thread only
    std::vector<std::atomic<double>> m_done;
    std::vector<QString> m_errors;
    std::vector<std::atomic<int>> m_state;
    std::vector<char> m_handedOver; // on the caller's thread only
    std::vector<SceneError> m_dropped;
    std::vector<Reflectance> m_reflectances;
    bool m_lessonHandedOver = false;
};

std::atomic<quint64> lastSerial{0};

// Both forms: every band or nothing, or the lesson first and the rest as
// they come.
SceneLoad load(const SceneRequest &request, const std::atomic<bool> &cancel,
               const SceneProgress &progress, BandOpener open, const GrowingLoad *growing)
{
    std::vector<BandSource> bands;
    if (SceneLoad refusal = checkRequest(request, bands); refused(refusal))
        return refusal;
    if (growing) // the bands the boxes take first: the lesson's, or those in their place
        std::stable_sort(bands.begin(), bands.end(),
                         [sensor = request.sensor](const BandSource &a, const BandSource &b) {
                             return lessonRank(sensor, {a.number, a.role}) <
                                    lessonRank(sensor, {b.number, b.role});
                         });
    const std::size_t lesson = growing ? kRoles.size() : bands.size();

    // Another band that cannot join the lesson's is dropped, and told.
    std::vector<SceneError> dropped;
    Readers readers(bands.size());
    std::vector<RasterHeader> headers;
    std::vector<BandSource> kept;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (cancel.load())
            return cancelled();
        SceneLoad refusal = openReader(bands[i], open, readers[i]);
        if (!refused(refusal)) {
            std::vector<BandSource> together(
                kept.begin(), kept.begin() + std::ptrdiff_t(std::min(lesson, kept.size())));
            std::vector<RasterHeader> theirs(headers.begin(),
                                             headers.begin() + std::ptrdiff_t(together.size()));
            if (i >= lesson || i + 1 == lesson) {
                together.push_back(bands[i]);
                theirs.push_back(readers[i]->header());
                refusal = checkSameGround(together, theirs);
            }
        }
        if (refused(refusal)) {
            if (i < lesson)
                return refusal;
            dropped.push_back(refusal.error);
            readers[i].reset();
            continue;
        }
        kept.push_back(bands[i]);
        headers.push_back(readers[i]->header());
    }
    std::erase(readers, nullptr);

    const std::vector<RasterHeader> lessonHeaders(headers.begin(),
                                                  headers.begin() + std::ptrdiff_t(lesson));
    const QSize grid = workingGrid(lessonHeaders);
    const int largeViews = growing ? growing->largeViews : 0;
    if (const QString refusal = memoryRefusal(request, grid, headers, largeViews);
        !refusal.isEmpty()) {
        if (kept.size() == lesson ||
            !memoryRefusal(request, grid, lessonHeaders, largeViews).isEmpty())
            return failure({}, refusal);
        // The lesson fits on its own: the other bands are left out, and told.
        SceneError tooLarge;
        tooLarge.message = otherBandsTooLarge(request);
        dropped.push_back(tooLarge);
        kept.resize(lesson);
        readers.resize(lesson);
    }

    auto scene = std::make_shared<Scene>();
    scene->name = request.name;
    scene->sensor = request.sensor;
    scene->serial = ++lastSerial;
    // The products' metadata files are read here, once each, before the bands.
    MetadataFiles metadata;
    std::vector<Reflectance> reflectances;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        QString refusal;
        reflectances.push_back(bandReflectance(kept[i].path, headers[i], metadata, &refusal));
        if (!refusal.isEmpty() && !scene->notes.contains(refusal)) // once for all its bands
            scene->notes << refusal;
    }
    BandReads reads(request, kept, readers, grid, *scene, growing);
    reads.setDropped(std::move(dropped));
    reads.setReflectances(std::move(reflectances));
    SceneLoad ended = reads.run(cancel, progress);
    if (refused(ended) || ended.scene)
        return ended;
    return {scene, {}};
}

} // namespace

SceneLoad loadScene(const SceneRequest &request, const std::atomic<bool> &cancel,
                    const SceneProgress &progress, BandOpener open)
{
    return load(request, cancel, progress, open, nullptr);
}

SceneLoad loadScene(const SceneRequest &request, const std::atomic<bool> &cancel,
                    const SceneProgress &progress, BandOpener open, const GrowingLoad &growing)
{
    return load(request, cancel, progress, open, &growing);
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
