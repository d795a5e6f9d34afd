#pragma once

#include "CompositeCode.h"
#include "scene/OlindaScene.h"
#include "scene/SensorBands.h"

#include <QPoint>
#include <QRgb>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The texts of the pixel probe, from the values under the pointer. Band
// captions are given by band index, which is the band's role.
using BandCaptions = std::array<QString, 3>;

// The built-in scene's band numbers by role, from its sensor's table.
QString embeddedBandNumber(BandRole role);

// Where the near-infrared band is: the box that holds it and its number.
struct NearInfrared {
    int box = int(BandRole::NearInfrared);
    QString number = embeddedBandNumber(BandRole::NearInfrared);
};

// On a band picture: "Banda 4 (IRC): 173".
QString bandProbeText(const QString &bandCaption, int value);
QString bandProbeText(const QString &bandCaption, const QString &value);

// On a composite: one line per gun with the band it carries, that band's
// value as read from its file (by band index) and the 0-255 level the gun
// is drawn at there ("Verde: Banda 4 = 62 → 154"), the triple,
// which is the colour drawn, then what the pixel looks (pixelSentence).
QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           const std::array<QString, 3> &bandValues, QRgb pixel,
                           const std::optional<NearInfrared> &nearInfrared);

// The colour the pixel looks, named from its triple, with the gun the
// vegetation lights: "La vegetación, brillante en la banda 4, enciende el
// cañón rojo; este píxel se ve naranja.", or where no box holds the near
// infrared, "Este píxel se ve naranja."
QString pixelSentence(const Assignment &assignment, const std::optional<NearInfrared> &nearInfrared,
                      QRgb pixel);

// Vegetation is bright in the near infrared, so it takes the colour of the
// gun that carries that band: "La vegetación, brillante en la banda N,
// aparece verde.", N the embedded scene's near-infrared band.
QString vegetationSentence(const Assignment &assignment);
// The same for a near-infrared band in another box or with another number;
// empty where no box holds one.
QString vegetationSentence(const Assignment &assignment,
                           const std::optional<NearInfrared> &nearInfrared);

// What the probe says of a scene: each band's value as its file holds it, and
// for an opened scene its name as the first line.
struct ProbeScene {
    QString name; // empty for the embedded scene
    BandCaptions captions;
    std::optional<NearInfrared> nearInfrared = NearInfrared{};
    // The text of a band's value at a scene pixel; null: the picture's own value.
    std::function<QString(int band, QPoint scenePixel)> value;
    // Whether a band has no data at a scene pixel; null where every pixel has
    // data (the embedded scene).
    std::function<bool(int band, QPoint scenePixel)> noData;
    // The widest text value() gives, to size the tip once.
    QString widestValue;
    // The index picture's line at a scene pixel (or its widest); null while
    // no index is shown.
    std::function<QString(QPoint scenePixel, bool widest)> index;
};

// A picture of the scene the probe reads: a band by its index, or a composite.
struct ProbedPicture {
    int band = 0; // when not a composite
    std::optional<Assignment> composite;
    bool index = false; // the index picture
};

// The index picture's line: "NDVI: 0,62", "NDVI: sin datos"; decimals in the
// program's language.
QString indexProbeText(const QString &indexName, std::optional<double> value);

// The probe's whole text over `picture` at a scene pixel, where the picture's
// colour is `pixel`. `widest`: with the scene's widest values, to size the tip.
// Over a composite pixel without data (any of its bands has none) the guns'
// lines give the bands' values alone and the last line says "sin datos":
// the no-data colour says nothing of the ground, so no sentence reads it.
QString probeText(const ProbeScene &scene, const ProbedPicture &picture, QPoint scenePixel,
                  QRgb pixel, bool widest = false);
