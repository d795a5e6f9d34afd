#pragma once

#include "scene/SensorBands.h"

#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// Typical surface reflectance of common covers, band by band, to compare a
// pixel's signature with. Averaged samples of Landsat Collection 2 Level-2
// and Sentinel-2 L2A surface reflectance; for TM and ETM+, which have no
// table of their own, the OLI table by band equivalence (approximate: OLI's
// bands are narrower). Only surface reflectance compares with them.

struct ReferenceSpectrum {
    QString name; // in the program's language
    QRgb colour;  // the cover's own hue, drawn faintly
    // Reflectance by band number as the sensor writes it ("4", "8A").
    std::vector<std::pair<QString, double>> bands;
    QString source; // the Spanish name, untranslated: what keys are matched with

    std::optional<double> at(QStringView band) const;
};

struct ReferenceSpectra {
    std::vector<ReferenceSpectrum> covers; // empty where the sensor has none
    bool approximate = false;              // taken from another sensor's bands
};

ReferenceSpectra referenceSpectra(Sensor sensor);

// The reference cover (its Spanish name, "Superficie urbana") that a thing a
// recipe's key names stands for ("zonas urbanas"); empty where none does.
// Water is the clear water of lakes and the open sea.
QString referenceCoverNamed(QStringView keyThing);

// The reference covers a recipe's key names (its Spanish source text), in the
// key's order, each once: "suelo y zonas urbanas: rosa" names bare soil and
// urban surfaces.
QStringList coversNamedByKey(QStringView keySource);
