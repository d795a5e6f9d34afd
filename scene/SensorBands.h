#pragma once

#include <QString>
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

// One band of a sensor. Wavelengths in micrometres, from the USGS band
// designations (Landsat) and ESA's nominal values (Sentinel-2).
struct SensorBand {
    const char *number; // as the sensor writes it, without padding: "4", "8A", "11"
    const char *name;   // short name in Spanish, untranslated: see displayName()
    const char *word;   // the same for a caption after the number: see captionWord()
    double centre;      // centre wavelength
    double width;       // from the lower to the upper edge
    BandRole role = BandRole::None;
    // Plays its role only where a product lacks the role's own band
    // (Sentinel-2's narrow B8A for B08).
    bool standIn = false;
    // Thermal, panchromatic and cirrus bands: no part of a colour composite.
    bool forComposites = true;

    // The short name in the program's language: "Rojo", "Infrarrojo cercano (IRC)".
    QString displayName() const;
    // What a band box's caption says of it after its number: "verde", "SWIR 2".
    QString captionWord() const;
};

// A sensor's bands in the order of their numbers; empty for Unknown.
std::span<const SensorBand> sensorBands(Sensor sensor);

// The band of a sensor by its number as the sensor writes it; null if the
// sensor has no such band.
const SensorBand *findSensorBand(Sensor sensor, QStringView number);

// The number of the band that plays a role, as the captions show it ("8" for
// Sentinel-2's near infrared, not its stand-in "8A"); empty for Unknown and None.
QString roleBandNumber(Sensor sensor, BandRole role);
