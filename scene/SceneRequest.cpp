#include "SceneRequest.h"

#include "scene/readers/ReaderTexts.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace
{

// Names of the kind the search recognises, for the teacher to compare with.
constexpr QStringView kLandsatExample = u"LC08_…_B4.TIF";
constexpr QStringView kSentinelExample = u"T31TCJ_…_B04_10m.jp2";

struct Candidate {
    QString path;
    BandName name;
};

// Lower ranks first: the pixel size wanted for the role, then an unstated
// one, then the finer of the others.
int rank(const BandName &name)
{
    const int wanted = name.role == BandRole::ShortWaveInfrared ? 20 : 10;
    return name.resolution == wanted ? 0 : name.resolution == 0 ? 1 : 2 + name.resolution;
}

} // namespace

const BandSource *SceneRequest::band(BandRole role) const
{
    if (role == BandRole::None)
        return nullptr;
    const auto at = std::find_if(bands.begin(), bands.end(),
                                 [role](const BandSource &band) { return band.role == role; });
    return at == bands.end() ? nullptr : &*at;
}

bool SceneRequest::sameFiles(const SceneRequest &other) const
{
    const auto files = [](const SceneRequest &request) {
        QStringList paths;
        for (const BandSource &band : request.bands)
            if (band.isSet())
                paths << band.path;
        paths.sort();
        return paths;
    };
    return files(*this) == files(other);
}

void SceneRequest::nameFromFiles()
{
    const BandSource *first = nullptr;
    for (const BandSource &band : bands) {
        if (!band.isSet())
            continue;
        const Sensor named = recogniseBandName(band.path).sensor;
        if (!first) {
            first = &band;
            sensor = named;
        } else if (named != sensor) {
            sensor = Sensor::Unknown;
        }
    }
    name = first ? QFileInfo(first->path).fileName() : QString();
}

int SceneRequest::compositeBandCount() const
{
    return int(std::count_if(bands.begin(), bands.end(), [this](const BandSource &source) {
        const SensorBand *known = findSensorBand(sensor, source.number);
        return source.isSet() && (!known || known->forComposites);
    }));
}

bool SceneRequest::isComplete() const
{
    return compositeBandCount() >= 3;
}

SceneRequest SceneRequest::roleBandsOnly() const
{
    SceneRequest narrowed;
    narrowed.sensor = sensor;
    narrowed.name = name;
    for (BandRole role : kRoles)
        if (const BandSource *source = band(role))
            narrowed.bands.push_back(*source);
    return narrowed;
}

SceneRequest SceneRequest::compositeBands() const
{
    SceneRequest narrowed = *this;
    std::erase_if(narrowed.bands, [this](const BandSource &source) {
        const SensorBand *known = findSensorBand(sensor, source.number);
        return source.role == BandRole::None && known && !known->forComposites;
    });
    return narrowed;
}

namespace
{

// What the files and folders given hold: the bands the tables know, by
// product, and the files given alone whose names tell no role.
struct Found {
    std::map<QString, std::vector<Candidate>> byProduct;
    QStringList unnamed;
    QStringList folders;
};

Found gatherBands(const QStringList &paths)
{
    Found found;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            found.folders << info.absoluteFilePath();
            QDirIterator it(info.absoluteFilePath(), QDir::Files | QDir::Readable,
                            QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
            while (it.hasNext()) {
                const QString file = it.next();
                // Only the part below the folder speaks: the folder's own
                // name or place cannot make a mask of its files.
                const QString relative = QDir(info.absoluteFilePath()).relativeFilePath(file);
                const BandName name = recogniseBandName(info.fileName() + u'/' + relative);
                if (findSensorBand(name.sensor, name.band))
                    found.byProduct[name.product].push_back({file, name});
            }
        } else {
            // A file given alone is taken for the band its name tells, a
            // role or not (every file of a product given one by one is that
            // product); one that tells none is the teacher's to place.
            const BandName name = recogniseBandName(path);
            if (name.role != BandRole::None || findSensorBand(name.sensor, name.band))
                found.byProduct[name.product].push_back({path, name});
            else
                found.unnamed << path;
        }
    }
    return found;
}

// One product's request: its bands in its sensor's table order, each from
// its best file; a stand-in plays its role only where the role's own band
// is missing.
SceneRequest productRequest(const QString &product, const std::vector<Candidate> &candidates)
{
    SceneRequest request;
    const Sensor sensor = candidates.front().name.sensor;
    for (const SensorBand &known : sensorBands(sensor)) {
        // Of files of equal rank (ETM+'s thermal band at its two gains), the
        // first by name, whatever order the folder lists them in.
        const Candidate *best = nullptr;
        for (const Candidate &c : candidates)
            if (c.name.band == QLatin1String(known.number) &&
                (!best ||
                 std::pair(rank(c.name), c.path) < std::pair(rank(best->name), best->path)))
                best = &c;
        if (best)
            request.bands.push_back({best->path, 0, best->name.band, known.role});
    }
    request.sensor = sensor;
    request.name = product;
    for (BandSource &band : request.bands) {
        if (!findSensorBand(sensor, band.number)->standIn)
            continue;
        const QString own = roleBandNumber(sensor, band.role);
        if (std::any_of(request.bands.begin(), request.bands.end(),
                        [&own](const BandSource &other) { return other.number == own; }))
            band.role = BandRole::None;
    }
    return request;
}

// A product as a message names it. A Sentinel-2 granule's id is only its
// tile and date, which say nothing of the mission: its sensor goes before it.
// Landsat ids and the other Sentinel-2 names say it themselves.
QString productAsTold(const QString &product, Sensor sensor)
{
    static const QRegularExpression mission(QStringLiteral("sentinel[-_ ]?2|^S2[A-D]_"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (sensor == Sensor::Sentinel2 && !mission.match(product).hasMatch())
        return sensorName(sensor) + u' ' + product;
    return product;
}

} // namespace

BandSearch searchBands(const QStringList &paths)
{
    auto [byProduct, unnamed, folders] = gatherBands(paths);

    // Products count by the bands the window shows: beside one with a band
    // for a role, one with none is not what the teacher is opening (another
    // date's stray band); a product without the lesson's bands still opens.
    const auto playsNoRole = [](const auto &product) {
        return std::none_of(product.second.begin(), product.second.end(),
                            [](const Candidate &c) { return c.name.role != BandRole::None; });
    };
    if (!std::all_of(byProduct.begin(), byProduct.end(), playsNoRole))
        std::erase_if(byProduct, playsNoRole);

    BandSearch search;
    if (byProduct.empty() && unnamed.isEmpty()) {
        search.message =
            folders.isEmpty()
                ? ReaderTexts::tr("La selección: no hay bandas reconocibles de Landsat ni de "
                                  "Sentinel-2; se esperan archivos con nombres como %1 o %2")
                      .arg(kLandsatExample, kSentinelExample)
                : ReaderTexts::tr("%1: no hay bandas reconocibles de Landsat ni de Sentinel-2; "
                                  "se esperan archivos con nombres como %2 o %3")
                      .arg(quotedFileName(folders.first()), kLandsatExample, kSentinelExample);
        return search;
    }
    if (byProduct.size() > 1) {
        search.outcome = BandSearch::SeveralProducts;
        QStringList told;
        for (const auto &[product, candidates] : byProduct) {
            search.products << product;
            told << productAsTold(product, candidates.front().name.sensor);
        }
        search.message =
            ReaderTexts::tr("Hay bandas de más de un producto (%1); se espera un solo producto: "
                            "elija las tres bandas")
                .arg(told.join(QStringLiteral(", ")));
        if (!folders.isEmpty())
            search.request.name = QFileInfo(folders.first()).fileName();
        return search;
    }

    SceneRequest &request = search.request;
    if (!byProduct.empty())
        request = productRequest(byProduct.begin()->first, byProduct.begin()->second);
    // Files whose names say nothing fill the free roles in order, for the
    // teacher to check in the dialog.
    auto path = unnamed.cbegin();
    for (BandRole role : kRoles)
        if (!request.band(role) && path != unnamed.cend())
            request.bands.push_back({*path++, 0, {}, role});
    // A name with a wildcard is an export's pattern, not a product id.
    if (request.name.isEmpty() || request.name.contains(u'*'))
        request.name = QFileInfo(folders.isEmpty() ? paths.first() : folders.first()).fileName();
    search.outcome =
        request.isComplete() && unnamed.isEmpty() ? BandSearch::Complete : BandSearch::Partial;
    return search;
}
