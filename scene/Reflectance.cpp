#include "Reflectance.h"

#include "BandName.h"
#include "scene/readers/ReaderTexts.h"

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

// Tells why, where the caller asks.
void tell(QString *why, const QString &clause)
{
    if (why)
        *why = clause;
}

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
std::optional<MtlValues> parseMtl(QByteArrayView text, QString *why)
{
    MtlValues values;
    std::vector<QByteArray> groups;
    bool ended = false;
    qsizetype start = 0;
    int lineNumber = 0;
    const auto malformed = [why, &lineNumber]() -> std::optional<MtlValues> {
        tell(why, ReaderTexts::tr("no se pudo leer: la línea %1 no es de un MTL bien formado")
                      .arg(lineNumber));
        return std::nullopt;
    };
    while (start < text.size()) {
        ++lineNumber;
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        if (ended) // nothing follows END
            return malformed();
        if (line == "END") {
            if (!groups.empty())
                return malformed();
            ended = true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return malformed();
        const QByteArrayView key = line.first(equals).trimmed();
        QByteArrayView value = line.sliced(equals + 1).trimmed();
        if (!isMtlName(key))
            return malformed();
        if (key == "GROUP") {
            if (!isMtlName(value) || groups.size() >= kDeepest)
                return malformed();
            groups.push_back(value.toByteArray());
            continue;
        }
        if (key == "END_GROUP") {
            if (groups.empty() || groups.back() != value)
                return malformed();
            groups.pop_back();
            continue;
        }
        if (groups.empty())
            return malformed();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.sliced(1, value.size() - 2);
        if (value.contains('"'))
            return malformed();
        QByteArray path;
        for (const QByteArray &group : groups)
            path += group + '/';
        path += key.toByteArray();
        if (!values.emplace(std::move(path), value.toByteArray()).second)
            return malformed();
    }
    if (!ended) {
        tell(why, ReaderTexts::tr("no se pudo leer: se corta antes de su final, «END»"));
        return std::nullopt;
    }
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

// The band_id in the product's metadata of a physical band: its place in
// the sensor's table.
int sentinel2BandId(QStringView band)
{
    return sensorBandIndex(Sensor::Sentinel2, band);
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
std::optional<Sentinel2Metadata> parseSentinel2Metadata(QByteArrayView xml, bool surface,
                                                        QString *why)
{
    const Sentinel2Layout &layout = sentinel2Layout(surface);
    const QStringList characteristics{layout.root, QStringLiteral("General_Info"),
                                      QStringLiteral("Product_Image_Characteristics")};
    const QStringList quantification = characteristics + layout.quantification;
    const QStringList offsetList = characteristics + QStringList{layout.offsetList};

    Sentinel2Metadata metadata;
    QXmlStreamReader reader(xml.toByteArray());
    QStringList path;
    const auto unreadable = [why, &reader, &layout]() -> std::optional<Sentinel2Metadata> {
        tell(why,
             ReaderTexts::tr("no se pudo leer: la línea %1 no es de un archivo %2 bien formado")
                 .arg(reader.lineNumber())
                 .arg(layout.root));
        return std::nullopt;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD: // no product declares entities
            return unreadable();
        case QXmlStreamReader::StartElement: {
            path << reader.name().toString();
            if (path.size() > kDeepest || (path.size() == 1 && path.front() != layout.root))
                return unreadable();
            if (path == offsetList) {
                if (metadata.offsetsListed)
                    return unreadable();
                metadata.offsetsListed = true;
                break;
            }
            const bool isQuantification = path == quantification;
            const bool isOffset = path.size() == offsetList.size() + 1 &&
                                  path.sliced(0, offsetList.size()) == offsetList;
            if (!isQuantification && !isOffset)
                break;
            if (isOffset && path.back() != layout.offset)
                return unreadable();
            bool idOk = false;
            const int id = reader.attributes().value(QLatin1String("band_id")).toInt(&idOk);
            const std::optional<double> value = finiteNumber(reader.readElementText().toLatin1());
            path.removeLast(); // readElementText() read its end
            if (!value || reader.hasError())
                return unreadable();
            if (isQuantification) {
                if (metadata.quantification || *value <= 0)
                    return unreadable();
                metadata.quantification = value;
            } else if (!idOk || id < 0 || id >= int(sensorBands(Sensor::Sentinel2).size()) ||
                       !metadata.offsets.emplace(id, *value).second) {
                return unreadable();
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
        return unreadable();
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

// The message of a metadata file that says nothing it could be trusted on:
// its name, why, and what the teacher then sees.
QString refusalOf(const QString &path, const QString &why)
{
    return ReaderTexts::tr("%1: %2; los valores quedan los del archivo.")
        .arg(quotedFileName(path), why);
}

// Why a metadata file that exists could not be read at all.
QString unreadFile(const MetadataFiles::File &file)
{
    return file.tooLarge
               ? ReaderTexts::tr("no se pudo leer: pasa de %1 MB, más que los metadatos de un "
                                 "producto")
                     .arg(kMetadataCap >> 20)
               : ReaderTexts::tr("no se pudo leer el archivo");
}

Reflectance landsatReflectance(const QString &path, const BandName &name,
                               const RasterHeader &header, MetadataFiles &metadata,
                               QString *refusal)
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
    const QString mtlPath = file.absoluteDir().filePath(product + QStringLiteral("_MTL.txt"));
    const MetadataFiles::File &mtl = metadata.read(mtlPath);
    if (!mtl.exists)
        return {};
    QString why;
    const Reflectance reflectance =
        mtl.read ? landsatTopOfAtmosphere(mtl.bytes, name.product, name.band, &why) : Reflectance{};
    if (!mtl.read)
        why = unreadFile(mtl);
    if (!why.isEmpty())
        tell(refusal, refusalOf(mtlPath, why));
    return reflectance;
}

Reflectance sentinel2Reflectance(const QString &path, const BandName &name,
                                 const RasterHeader &header, MetadataFiles &metadata,
                                 QString *refusal)
{
    if (name.rawExport)
        return rawExportReflectance(name.level, header.type);
    if (name.level.isEmpty() || header.type != BandValues::Type::UInt16)
        return {};
    const QString safe = safeFolder(path);
    if (safe.isEmpty())
        return {};
    const QString mtdPath = QDir(safe).filePath(QStringLiteral("MTD_MSI%1.xml").arg(name.level));
    const MetadataFiles::File &mtd = metadata.read(mtdPath);
    if (!mtd.exists)
        return sentinel2FromBaseline(name.level, name.baseline);
    QString why;
    const Reflectance reflectance =
        mtd.read ? sentinel2FromMetadata(mtd.bytes, name.level, name.band, name.baseline, &why)
                 : Reflectance{};
    if (!mtd.read)
        why = unreadFile(mtd);
    if (!why.isEmpty())
        tell(refusal, refusalOf(mtdPath, why));
    return reflectance;
}

} // namespace

Reflectance landsatSurfaceReflectance()
{
    return {Reflectance::Kind::Surface, 0.0000275, -0.2, 0.0};
}

Reflectance landsatTopOfAtmosphere(QByteArrayView mtl, QStringView productId, QStringView band,
                                   QString *why)
{
    const std::optional<MtlValues> values = parseMtl(mtl, why);
    if (!values || band.isEmpty())
        return {};
    const auto id = values->find("LANDSAT_METADATA_FILE/PRODUCT_CONTENTS/LANDSAT_PRODUCT_ID");
    if (id == values->end()) {
        tell(why, ReaderTexts::tr("no dice de qué producto es"));
        return {};
    }
    if (QString::fromLatin1(id->second).compare(productId, Qt::CaseInsensitive) != 0) {
        tell(why, ReaderTexts::tr("es de otro producto"));
        return {};
    }
    const QByteArray number = band.toLatin1();
    const QByteArray rescaling = "LEVEL1_RADIOMETRIC_RESCALING";
    const std::optional<double> mult =
        mtlNumber(*values, rescaling, "REFLECTANCE_MULT_BAND_" + number);
    const std::optional<double> add =
        mtlNumber(*values, rescaling, "REFLECTANCE_ADD_BAND_" + number);
    const std::optional<double> elevation = mtlNumber(*values, "IMAGE_ATTRIBUTES", "SUN_ELEVATION");
    // A band it gives no term for (a thermal band) has no reflectance to tell.
    const auto has = [&values, &rescaling](const QByteArray &key) {
        return values->contains("LANDSAT_METADATA_FILE/" + rescaling + '/' + key);
    };
    if (!has("REFLECTANCE_MULT_BAND_" + number) && !has("REFLECTANCE_ADD_BAND_" + number))
        return {};
    if (!mult || !add || *mult <= 0) {
        tell(why,
             ReaderTexts::tr("no da en números válidos la reflectancia de la banda %1").arg(band));
        return {};
    }
    // A sun at or below the horizon lights nothing to reflect.
    if (!elevation || *elevation <= 0 || *elevation > 90) {
        tell(why, ReaderTexts::tr("no da una elevación del sol válida"));
        return {};
    }
    const double sine = std::sin(*elevation * std::numbers::pi / 180);
    return {Reflectance::Kind::TopOfAtmosphere, *mult / sine, *add / sine, 0.0};
}

Reflectance sentinel2FromMetadata(QByteArrayView xml, QStringView level, QStringView band,
                                  QStringView baseline, QString *why)
{
    const std::optional<Reflectance::Kind> kind = sentinel2Kind(level);
    const int id = sentinel2BandId(band);
    if (!kind || id < 0)
        return {};
    const std::optional<Sentinel2Metadata> metadata =
        parseSentinel2Metadata(xml, *kind == Reflectance::Kind::Surface, why);
    if (!metadata)
        return {};
    if (!metadata->quantification) {
        tell(why, ReaderTexts::tr("no da el valor de cuantificación"));
        return {};
    }
    double offset = 0;
    if (metadata->offsetsListed) {
        const auto at = metadata->offsets.find(id);
        if (at == metadata->offsets.end()) {
            tell(why, ReaderTexts::tr("no da el desplazamiento de la banda %1").arg(band));
            return {};
        }
        offset = at->second;
    } else if (const std::optional<int> number = baselineNumber(baseline);
               number && *number >= kOffsetBaseline) {
        // The name says the product has offsets, its metadata lists none.
        tell(why, ReaderTexts::tr("no da los desplazamientos que lleva un producto de la línea "
                                  "base %1.%2")
                      .arg(baseline.first(2))
                      .arg(baseline.sliced(2)));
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
    file.tooLarge = bytes.size() > kMetadataCap;
    if (file.tooLarge || device.error() != QFileDevice::NoError)
        return file;
    file.bytes = std::move(bytes);
    file.read = true;
    return file;
}

Reflectance bandReflectance(const QString &path, const RasterHeader &header,
                            MetadataFiles &metadata, QString *refusal)
{
    if (header.samples != 1)
        return {};
    // The whole path: a Sentinel-2 band's product is a folder above it.
    const BandName name = recogniseBandName(QFileInfo(path).absoluteFilePath());
    switch (name.isBand() ? name.sensor : Sensor::Unknown) {
    case Sensor::Oli:
    case Sensor::EtmPlus:
    case Sensor::Tm:
        return landsatReflectance(path, name, header, metadata, refusal);
    case Sensor::Sentinel2:
        return sentinel2Reflectance(path, name, header, metadata, refusal);
    case Sensor::Unknown:
        break;
    }
    return {};
}
