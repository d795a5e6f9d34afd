#include "SceneRequest.h"

#include "scene/readers/ReaderTexts.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <map>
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
// one, then the finer of the others. Near infrared prefers B08 to B8A.
int rank(const BandName &name)
{
    const int wanted = name.role == BandRole::ShortWaveInfrared ? 20 : 10;
    int r = name.resolution == wanted ? 0 : name.resolution == 0 ? 1 : 2 + name.resolution;
    if (name.band == QLatin1String("8A"))
        r += 1000;
    return r;
}

} // namespace

BandSearch searchBands(const QStringList &paths)
{
    std::map<QString, std::vector<Candidate>> byProduct; // product, its bands with a role
    QStringList unnamed;                                 // files given that say nothing
    QStringList folders;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            folders << info.absoluteFilePath();
            QDirIterator it(info.absoluteFilePath(), QDir::Files | QDir::Readable,
                            QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
            while (it.hasNext()) {
                const QString file = it.next();
                // Only the part below the folder speaks: the folder's own
                // name or place cannot make a mask of its files.
                const QString relative = QDir(info.absoluteFilePath()).relativeFilePath(file);
                const BandName name = recogniseBandName(info.fileName() + u'/' + relative);
                if (name.role != BandRole::None)
                    byProduct[name.product].push_back({file, name});
            }
        } else {
            const BandName name = recogniseBandName(path);
            if (name.role != BandRole::None)
                byProduct[name.product].push_back({path, name});
            else
                unnamed << path;
        }
    }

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
        for (const auto &[product, candidates] : byProduct)
            search.products << product;
        search.message =
            ReaderTexts::tr("Hay bandas de más de un producto (%1); se espera un solo producto: "
                            "elija las tres bandas")
                .arg(search.products.join(QStringLiteral(", ")));
        if (!folders.isEmpty())
            search.request.name = QFileInfo(folders.first()).fileName();
        return search;
    }

    SceneRequest &request = search.request;
    if (!byProduct.empty()) {
        const auto &[product, candidates] = *byProduct.begin();
        std::array<const Candidate *, 3> best{};
        for (const Candidate &c : candidates) {
            const Candidate *&slot = best[int(c.name.role)];
            if (!slot || rank(c.name) < rank(slot->name))
                slot = &c;
        }
        for (int role = 0; role < 3; ++role) {
            if (!best[role])
                continue;
            request.bands[role] = {best[role]->path, 0, best[role]->name.band};
            request.sensor = best[role]->name.sensor;
        }
        request.name = product;
    }
    // Files whose names say nothing fill the free roles in order, for the
    // teacher to check in the dialog.
    for (const QString &path : unnamed) {
        for (BandSource &band : request.bands) {
            if (!band.isSet()) {
                band.path = path;
                break;
            }
        }
    }
    // A name with a wildcard is an export's pattern, not a product id.
    if (request.name.isEmpty() || request.name.contains(u'*'))
        request.name = QFileInfo(folders.isEmpty() ? paths.first() : folders.first()).fileName();
    search.outcome =
        request.isComplete() && unnamed.isEmpty() ? BandSearch::Complete : BandSearch::Partial;
    return search;
}
