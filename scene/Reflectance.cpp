#include "Reflectance.h"

#include "BandName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

std::optional<double> Reflectance::of(std::optional<double> value) const
{
    if (!isKnown() || !value || (fill && *value == *fill))
        return std::nullopt;
    return *value * gain + offset;
}

namespace
{

// Metadata nests a few groups deep; deeper is no product's.
constexpr int kDeepest = 16;

std::optional<double> finiteNumber(QByteArrayView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// ---------------------------------------------------------------- Landsat MTL

// An MTL's values by the path of their groups and their key
// ("LANDSAT_METADATA_FILE/IMAGE_ATTRIBUTES/SUN_ELEVATION"), quotes removed.
using MtlValues = std::map<QByteArray, QByteArray>;

bool isMtlName(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// The text's groups and values, or nothing where it is not a whole MTL:
// each group closed by its own name, each key once in its group, and END last.
std::optional<MtlValues> parseMtl(QByteArrayView text)
{
    MtlValues values;
    std::vector<QByteArray> groups;
    bool ended = false;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        if (ended) // nothing follows END
            return std::nullopt;
        if (line == "END") {
            if (!groups.empty())
                return std::nullopt;
            ended = true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return std::nullopt;
        const QByteArrayView key = line.first(equals).trimmed();
        QByteArrayView value = line.sliced(equals + 1).trimmed();
        if (!isMtlName(key))
            return std::nullopt;
        if (key == "GROUP") {
            if (!isMtlName(value) || groups.size() >= kDeepest)
                return std::nullopt;
            groups.push_back(value.toByteArray());
            continue;
        }
        if (key == "END_GROUP") {
            if (groups.empty() || groups.back() != value)
                return std::nullopt;
            groups.pop_back();
            continue;
        }
        if (groups.empty())
            return std::nullopt;
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.sliced(1, value.size() - 2);
        if (value.contains('"'))
            return std::nullopt;
        QByteArray path;
        for (const QByteArray &group : groups)
            path += group + '/';
        path += key.toByteArray();
        if (!values.emplace(std::move(path), value.toByteArray()).second)
            return std::nullopt;
    }
    if (!ended)
        return std::nullopt;
    return values;
}

std::optional<double> mtlNumber(const MtlValues &values, const QByteArray &group,
                                const QByteArray &key)
{
    const auto at = values.find("LANDSAT_METADATA_FILE/" + group + '/' + key);
    if (at == values.end())
        return std::nullopt;
    return finiteNumber(at->second);
}

// ---------------------------------------------------------------- Sentinel-2

// The physical band of each band_id in the product's metadata.
constexpr std::array<const char *, 13> kSentinel2BandIds{"1", "2",  "3", "4",  "5",  "6", "7",
                                                         "8", "8A", "9", "10", "11", "12"};

int sentinel2BandId(QStringView band)
{
    for (std::size_t id = 0; id < kSentinel2BandIds.size(); ++id)
        if (band == QLatin1String(kSentinel2BandIds[id]))
            return int(id);
    return -1;
}

std::optional<Reflectance::Kind> sentinel2Kind(QStringView level)
{
    if (level == u"L2A")
        return Reflectance::Kind::Surface;
    if (level == u"L1C")
        return Reflectance::Kind::TopOfAtmosphere;
    return std::nullopt;
}

// The baseline's four digits as a number (0400 → 400); nullopt unless four digits.
std::optional<int> baselineNumber(QStringView baseline)
{
    if (baseline.size() != 4)
        return std::nullopt;
    for (QChar c : baseline)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return baseline.toInt();
}

// The baseline from which products carry an additive offset: 04.00.
constexpr int kOffsetBaseline = 400;
// Both levels' quantification, and the offset from that baseline on.
constexpr double kSentinel2Quantification = 10000;
constexpr double kSentinel2Offset = -1000;

// What the metadata file says of the conversion.
struct Sentinel2Metadata {
    std::optional<double> quantification;
    bool offsetsListed = false;
    std::map<int, double> offsets; // by band_id
};

// Where the values lie below the root, for each level.
struct Sentinel2Layout {
    QString root;
    QStringList quantification; // below Product_Image_Characteristics
    QString offsetList, offset;
};

const Sentinel2Layout &sentinel2Layout(bool surface)
{
    static const Sentinel2Layout l1c{QStringLiteral("Level-1C_User_Product"),
                                     {QStringLiteral("QUANTIFICATION_VALUE")},
                                     QStringLiteral("Radiometric_Offset_List"),
                                     QStringLiteral("RADIO_ADD_OFFSET")};
    static const Sentinel2Layout l2a{
        QStringLiteral("Level-2A_User_Product"),
        {QStringLiteral("QUANTIFICATION_VALUES_LIST"), QStringLiteral("BOA_QUANTIFICATION_VALUE")},
        QStringLiteral("BOA_ADD_OFFSET_VALUES_LIST"),
        QStringLiteral("BOA_ADD_OFFSET")};
    return surface ? l2a : l1c;
}

// The file's quantification and offsets, or nothing where it is not a
// well-formed metadata file of the level, or says either twice or unreadably.
std::optional<Sentinel2Metadata> parseSentinel2Metadata(QByteArrayView xml, bool surface)
{
    const Sentinel2Layout &layout = sentinel2Layout(surface);
    const QStringList characteristics{layout.root, QStringLiteral("General_Info"),
                                      QStringLiteral("Product_Image_Characteristics")};
    const QStringList quantification = characteristics + layout.quantification;
    const QStringList offsetList = characteristics + QStringList{layout.offsetList};

    Sentinel2Metadata metadata;
    QXmlStreamReader reader(xml.toByteArray());
    QStringList path;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD: // no product declares entities
            return std::nullopt;
        case QXmlStreamReader::StartElement: {
            path << reader.name().toString();
            if (path.size() > kDeepest || (path.size() == 1 && path.front() != layout.root))
                return std::nullopt;
            if (path == offsetList) {
                if (metadata.offsetsListed)
                    return std::nullopt;
                metadata.offsetsListed = true;
                break;
            }
            const bool isQuantification = path == quantification;
            const bool isOffset = path.size() == offsetList.size() + 1 &&
                                  path.sliced(0, offsetList.size()) == offsetList;
            if (!isQuantification && !isOffset)
                break;
            if (isOffset && path.back() != layout.offset)
                return std::nullopt;
            bool idOk = false;
            const int id = reader.attributes().value(QLatin1String("band_id")).toInt(&idOk);
            const std::optional<double> value = finiteNumber(reader.readElementText().toLatin1());
            path.removeLast(); // readElementText() read its end
            if (!value || reader.hasError())
                return std::nullopt;
            if (isQuantification) {
                if (metadata.quantification || *value <= 0)
                    return std::nullopt;
                metadata.quantification = value;
            } else if (!idOk || id < 0 || id >= int(kSentinel2BandIds.size()) ||
                       !metadata.offsets.emplace(id, *value).second) {
                return std::nullopt;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!path.isEmpty())
                path.removeLast();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return metadata;
}

// (value + offset) / quantification, with 0 for no data.
Reflectance sentinel2(Reflectance::Kind kind, double quantification, double offset)
{
    return {kind, 1 / quantification, offset / quantification, 0.0};
}

// ---------------------------------------------------------------- Files

// The innermost folder above a file that is a Sentinel-2 product (".SAFE"),
// by the path's names alone.
QString safeFolder(const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
    for (int up = 0; up < kDeepest; ++up) {
        const QFileInfo info(folder);
        if (info.fileName().endsWith(QLatin1String(".SAFE"), Qt::CaseInsensitive))
            return folder;
        const QString parent = info.path();
        if (parent == folder)
            break;
        folder = parent;
    }
    return {};
}

bool isUnsignedInteger(BandValues::Type type)
{
    return type == BandValues::Type::UInt8 || type == BandValues::Type::UInt16;
}

Reflectance landsatReflectance(const QString &path, const BandName &name,
                               const RasterHeader &header, MetadataFiles &metadata)
{
    // Level-2 surface reflectance, whatever its MTL repeats of Level-1.
    if (name.layer == QLatin1String("SR"))
        return name.level.startsWith(QLatin1String("L2")) && header.type == BandValues::Type::UInt16
                   ? landsatSurfaceReflectance()
                   : Reflectance{};
    // A surface temperature or a name of no collection says nothing of reflectance.
    if (!name.layer.isEmpty() || !name.level.startsWith(QLatin1String("L1")) ||
        !isUnsignedInteger(header.type))
        return {};
    // The MTL is named after the product, beside its bands.
    const QFileInfo file(path);
    const QString product = file.fileName().left(name.product.size());
    const MetadataFiles::File &mtl =
        metadata.read(file.absoluteDir().filePath(product + QStringLiteral("_MTL.txt")));
    if (!mtl.read)
        return {};
    return landsatTopOfAtmosphere(mtl.bytes, name.product, name.band);
}

Reflectance sentinel2Reflectance(const QString &path, const BandName &name,
                                 const RasterHeader &header, MetadataFiles &metadata)
{
    if (name.rawExport)
        return rawExportReflectance(name.level, header.type);
    if (name.level.isEmpty() || header.type != BandValues::Type::UInt16)
        return {};
    const QString safe = safeFolder(path);
    if (safe.isEmpty())
        return {};
    const MetadataFiles::File &mtd =
        metadata.read(QDir(safe).filePath(QStringLiteral("MTD_MSI%1.xml").arg(name.level)));
    if (!mtd.exists)
        return sentinel2FromBaseline(name.level, name.baseline);
    if (!mtd.read)
        return {};
    return sentinel2FromMetadata(mtd.bytes, name.level, name.band, name.baseline);
}

} // namespace

Reflectance landsatSurfaceReflectance()
{
    return {Reflectance::Kind::Surface, 0.0000275, -0.2, 0.0};
}

Reflectance landsatTopOfAtmosphere(QByteArrayView mtl, QStringView productId, QStringView band)
{
    const std::optional<MtlValues> values = parseMtl(mtl);
    if (!values || band.isEmpty())
        return {};
    const auto id = values->find("LANDSAT_METADATA_FILE/PRODUCT_CONTENTS/LANDSAT_PRODUCT_ID");
    if (id == values->end() ||
        QString::fromLatin1(id->second).compare(productId, Qt::CaseInsensitive) != 0)
        return {};
    const QByteArray number = band.toLatin1();
    const QByteArray rescaling = "LEVEL1_RADIOMETRIC_RESCALING";
    const std::optional<double> mult =
        mtlNumber(*values, rescaling, "REFLECTANCE_MULT_BAND_" + number);
    const std::optional<double> add =
        mtlNumber(*values, rescaling, "REFLECTANCE_ADD_BAND_" + number);
    const std::optional<double> elevation = mtlNumber(*values, "IMAGE_ATTRIBUTES", "SUN_ELEVATION");
    // A sun at or below the horizon lights nothing to reflect.
    if (!mult || !add || !elevation || *mult <= 0 || *elevation <= 0 || *elevation > 90)
        return {};
    const double sine = std::sin(*elevation * std::numbers::pi / 180);
    return {Reflectance::Kind::TopOfAtmosphere, *mult / sine, *add / sine, 0.0};
}

Reflectance sentinel2FromMetadata(QByteArrayView xml, QStringView level, QStringView band,
                                  QStringView baseline)
{
    const std::optional<Reflectance::Kind> kind = sentinel2Kind(level);
    const int id = sentinel2BandId(band);
    if (!kind || id < 0)
        return {};
    const std::optional<Sentinel2Metadata> metadata =
        parseSentinel2Metadata(xml, *kind == Reflectance::Kind::Surface);
    if (!metadata || !metadata->quantification)
        return {};
    double offset = 0;
    if (metadata->offsetsListed) {
        const auto at = metadata->offsets.find(id);
        if (at == metadata->offsets.end())
            return {};
        offset = at->second;
    } else if (const std::optional<int> number = baselineNumber(baseline);
               number && *number >= kOffsetBaseline) {
        // The name says the product has offsets, its metadata lists none.
        return {};
    }
    return sentinel2(*kind, *metadata->quantification, offset);
}

Reflectance sentinel2FromBaseline(QStringView level, QStringView baseline)
{
    const std::optional<Reflectance::Kind> kind = sentinel2Kind(level);
    const std::optional<int> number = baselineNumber(baseline);
    if (!kind || !number)
        return {};
    return sentinel2(*kind, kSentinel2Quantification,
                     *number >= kOffsetBaseline ? kSentinel2Offset : 0);
}

Reflectance rawExportReflectance(QStringView level, BandValues::Type type)
{
    const std::optional<Reflectance::Kind> kind = sentinel2Kind(level);
    if (!kind)
        return {};
    switch (type) {
    case BandValues::Type::Float32:
        return {*kind, 1, 0, std::nullopt};
    case BandValues::Type::UInt16:
        return {*kind, 1.0 / 65535, 0, std::nullopt};
    case BandValues::Type::UInt8:
        return {*kind, 1.0 / 255, 0, std::nullopt};
    default:
        return {};
    }
}

const MetadataFiles::File &MetadataFiles::read(const QString &path)
{
    const auto known = m_files.find(path);
    if (known != m_files.end())
        return known->second;
    File &file = m_files[path];
    const QFileInfo info(path);
    file.exists = info.exists();
    if (!file.exists || !info.isFile())
        return file;
    QFile device(path);
    // A pipe or a device would have no end to read to.
    if (!device.open(QIODevice::ReadOnly) || device.isSequential())
        return file;
    QByteArray bytes = device.read(kMetadataCap + 1);
    if (bytes.size() > kMetadataCap || device.error() != QFileDevice::NoError)
        return file;
    file.bytes = std::move(bytes);
    file.read = true;
    return file;
}

Reflectance bandReflectance(const QString &path, const RasterHeader &header,
                            MetadataFiles &metadata)
{
    if (header.samples != 1)
        return {};
    // The whole path: a Sentinel-2 band's product is a folder above it.
    const BandName name = recogniseBandName(QFileInfo(path).absoluteFilePath());
    switch (name.isBand() ? name.sensor : Sensor::Unknown) {
    case Sensor::Oli:
    case Sensor::EtmPlus:
    case Sensor::Tm:
        return landsatReflectance(path, name, header, metadata);
    case Sensor::Sentinel2:
        return sentinel2Reflectance(path, name, header, metadata);
    case Sensor::Unknown:
        break;
    }
    return {};
}
