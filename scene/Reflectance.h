#pragma once

#include "scene/readers/BandReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <map>
#include <optional>

// How a band's file values become reflectance, where its product says it:
// reflectance = value × gain + offset. Where nothing says it the conversion is
// unknown and the values stay the file's: nothing is guessed.
struct Reflectance {
    enum class Kind {
        Unknown,         // the file's values, nothing more known
        Surface,         // surface reflectance (Landsat Level-2, Sentinel-2 L2A)
        TopOfAtmosphere, // top-of-atmosphere reflectance (Landsat Level-1, Sentinel-2 L1C)
    };
    Kind kind = Kind::Unknown;
    double gain = 1;
    double offset = 0;
    // The file value the product keeps for pixels without data, beside those
    // the file itself marks.
    std::optional<double> fill;

    bool isKnown() const { return kind != Kind::Unknown; }
    // Only surface reflectance compares with the reference curves of covers.
    bool isSurface() const { return kind == Kind::Surface; }
    // The reflectance of a file value; nullopt where the conversion is
    // unknown, for no data and for the fill value.
    std::optional<double> of(std::optional<double> value) const;

    bool operator==(const Reflectance &) const = default;
};

// The largest metadata file read; anything larger is not a product's
// metadata, and says nothing.
inline constexpr qint64 kMetadataCap = qint64(4) << 20;

// Landsat Collection 2 Level-2 surface reflectance (SR_B* files): value ×
// 0.0000275 − 0.2, fill 0.
Reflectance landsatSurfaceReflectance();

// Landsat Collection 2 Level-1 top-of-atmosphere reflectance of `band` from
// the text of its product's MTL file: REFLECTANCE_MULT_BAND_n and
// REFLECTANCE_ADD_BAND_n of the group LEVEL1_RADIOMETRIC_RESCALING, over the
// sine of SUN_ELEVATION of IMAGE_ATTRIBUTES. A Level-2 MTL repeats those key
// names in another group: only the Level-1 group's count. Unknown unless the
// text is a whole, well-formed MTL of the product `productId` with every term.
// `why`, where given, gets why the text could not be trusted, in the
// window's language ("no da una elevación del sol válida"); it stays empty
// where the MTL is sound and gives no term for the band (a thermal band).
Reflectance landsatTopOfAtmosphere(QByteArrayView mtl, QStringView productId, QStringView band,
                                   QString *why = nullptr);

// Sentinel-2 reflectance of `band` ("4", "8A") at `level` ("L1C" or "L2A")
// from the product's metadata file (MTD_MSIL1C.xml, MTD_MSIL2A.xml): the
// quantification value and the band's additive offset by its band_id, where
// B8A is 8. A product of `baseline` ("0400"; empty if unknown) 04.00 or later
// must list the offsets. Unknown on anything the file does not say plainly,
// with why in `why` where given.
Reflectance sentinel2FromMetadata(QByteArrayView xml, QStringView level, QStringView band,
                                  QStringView baseline, QString *why = nullptr);

// Sentinel-2 reflectance by the processing baseline of the product's name
// alone: offset −1000 from 04.00 on, none before; quantification 10000.
// Unknown for a level or baseline it does not know.
Reflectance sentinel2FromBaseline(QStringView level, QStringView baseline);

// A Copernicus Browser raw export of one band at `level` ("L1C", "L2A"): by
// its sample type, 32-bit float is reflectance, 16-bit is value / 65535, 8-bit
// value / 255. Unknown for any other type.
Reflectance rawExportReflectance(QStringView level, BandValues::Type type);

// The metadata files one load reads: each once, at most kMetadataCap bytes.
class MetadataFiles
{
public:
    struct File {
        bool exists = false;   // false: nothing there
        bool read = false;     // false where it exists: not a regular file, unreadable or too large
        bool tooLarge = false; // larger than kMetadataCap
        QByteArray bytes;
    };
    const File &read(const QString &path);

private:
    std::map<QString, File> m_files;
};

// What a band file's values are, from its name, its header (one sample of
// the type its product writes) and the metadata file of its product where
// the product keeps one (the MTL beside a Landsat band, the MTD at the top of a
// Sentinel-2 .SAFE folder). Reads nothing else, and follows nothing the
// metadata names. Where the metadata file is there but cannot be read or
// trusted, `refusal` (where given) gets one line naming that file and why
// ("«…_MTL.txt»: no se pudo leer …; los valores quedan los del archivo.");
// the conversion is then unknown, never guessed.
Reflectance bandReflectance(const QString &path, const RasterHeader &header,
                            MetadataFiles &metadata, QString *refusal = nullptr);
