#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <span>

// The sensors whose band files the program knows, and the bands of each: the
// one place that says which band number plays which part in a composite.

enum class Sensor { Unknown, Oli, EtmPlus, Tm, Sentinel2 };

// The part a band plays in the lesson's composites: red, near infrared or
// short-wave infrared; None for every other band. What is kept by role (the
// captions, the pictures) takes the value as its index.
enum class BandRole { None = -1, Red = 0, NearInfrared = 1, ShortWaveInfrared = 2 };

inline constexpr std::array<BandRole, 3> kRoles{BandRole::Red, BandRole::NearInfrared,
                                                BandRole::ShortWaveInfrared};

// What a band sees, whatever its number on a sensor: recipes and indices are
// written by kind and resolved per sensor. The narrow near infrared is
// Sentinel-2's B8A beside its wide B08.
enum class BandKind {
    Coastal,
    Blue,
    Green,
    Red,
    RedEdge,
    NearInfrared,
    NarrowNearInfrared,
    WaterVapour,
    Cirrus,
    ShortWaveInfrared1,
    ShortWaveInfrared2,
    Thermal,
    Panchromatic,
};

// The lesson's part a kind of band plays; the narrow near infrared plays the
// near infrared's only where a product lacks the wide band (see SensorBand::standIn).
constexpr BandRole roleOfKind(BandKind kind)
{
    switch (kind) {
    case BandKind::Red:
        return BandRole::Red;
    case BandKind::NearInfrared:
    case BandKind::NarrowNearInfrared:
        return BandRole::NearInfrared;
    case BandKind::ShortWaveInfrared1:
        return BandRole::ShortWaveInfrared;
    default:
        return BandRole::None;
    }
}

// One band of a sensor. Wavelengths in micrometres, from the USGS band
// designations (Landsat) and ESA's nominal values (Sentinel-2).
struct SensorBand {
    const char *number; // as the sensor writes it, without padding: "4", "8A", "11"
    BandKind kind;
    const char *name; // short name in Spanish, untranslated: see displayName()
    const char *word; // the same for a caption after the number: see captionWord()
    double centre;    // centre wavelength
    double width;     // from the lower to the upper edge
    int metres;       // pixel size of the band's files
    // The rest follows from the kind.
    BandRole role = roleOfKind(kind);
    // Plays its role only where a product lacks the role's own band
    // (Sentinel-2's narrow B8A for B08).
    bool standIn = kind == BandKind::NarrowNearInfrared;
    // Thermal, panchromatic and cirrus bands: no part of a colour composite.
    bool forComposites =
        kind != BandKind::Thermal && kind != BandKind::Panchromatic && kind != BandKind::Cirrus;

    // The short name in the program's language: "Rojo", "Infrarrojo cercano (IRC)".
    QString displayName() const;
    // What a band box's caption says of it after its number: "verde", "SWIR 2".
    QString captionWord() const;
};

// The word a band box's caption gives a kind of band after its number
// ("IRC", "SWIR 2"), untranslated, in the "SensorBands" context.
const char *captionWordSource(BandKind kind);

// The word a sentence gives a kind of band where no number names it
// ("faltan las bandas IRC, roja"), translated: the caption's word, but whole
// where a language shortens the caption's to fit the box (Brazilian
// Portuguese's "verm.").
QString sentenceWord(BandKind kind);

// A sensor's bands in the order of their numbers; empty for Unknown.
std::span<const SensorBand> sensorBands(Sensor sensor);

// The sensor whose band numbers and kinds another shares, for the tables kept
// once per family: TM for ETM+, every other sensor itself.
Sensor sensorFamily(Sensor sensor);

// The numbers of the bands a colour composite can use, in the sensor's order
// (no thermal, panchromatic or cirrus band): ETM+ 1–5 and 7.
QStringList compositeBandNumbers(Sensor sensor);

// A band's place in its sensor's table, or -1: Sentinel-2's products number
// their bands' metadata by it (band_id 8 is B8A).
int sensorBandIndex(Sensor sensor, QStringView number);

// The band of a kind a composite takes on a sensor; null where it has none.
// A sensor without a narrow near-infrared band takes its near infrared for
// one (OLI 5, TM 4 stand where Sentinel-2 composites take B8A).
const SensorBand *bandOfKind(Sensor sensor, BandKind kind);

// The band that stands in for a band a product lacks (B8A for B08); null
// where none does. Never the reverse: B08 does not stand in for B8A.
const SensorBand *standInFor(Sensor sensor, QStringView number);

// A band as a scene that has `available` (band numbers, letters in either
// case) can give it: the band itself where it is there, else its stand-in
// where that is there, else the band itself, which the scene lacks.
QString availableBand(Sensor sensor, const QString &number, const QStringList &available);

// The band of a sensor by its number as the sensor writes it; null if the
// sensor has no such band.
const SensorBand *findSensorBand(Sensor sensor, QStringView number);

// The number of the band that plays a role, as the captions show it ("8" for
// Sentinel-2's near infrared, not its stand-in "8A"); empty for Unknown and None.
QString roleBandNumber(Sensor sensor, BandRole role);
