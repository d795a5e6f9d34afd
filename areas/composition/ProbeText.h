#pragma once

#include "CompositeCode.h"
#include "scene/SensorBands.h"

#include <QRgb>
#include <QString>
#include <array>

// The texts of the pixel probe, from the values under the pointer. Band
// captions are given by band index, which is the band's role.
using BandCaptions = std::array<QString, 3>;

// The embedded scene of Olinda is a Landsat 7 ETM+ scene: its band numbers
// by role, from that sensor's table.
inline constexpr Sensor kEmbeddedSceneSensor = Sensor::EtmPlus;
QString embeddedBandNumber(BandRole role);

// On a band picture: "Banda 4 (IRC): 173".
QString bandProbeText(const QString &bandCaption, int value);
QString bandProbeText(const QString &bandCaption, const QString &value);

// On a composite: one line per gun with the band it carries and that gun's
// value, the triple, then the vegetation sentence.
QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           QRgb pixel);
// The same with each band's value as read from its file (by band index), and
// the vegetation sentence naming the near-infrared band by its number; the
// triple is the colour drawn.
QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           const std::array<QString, 3> &bandValues, QRgb pixel,
                           const QString &nearInfraredNumber);

// Vegetation is bright in the near infrared, so it takes the colour of the
// gun that carries that band: "La vegetación, brillante en la banda N,
// aparece verde.", N the embedded scene's near-infrared band.
QString vegetationSentence(const Assignment &assignment);
// The same for a scene whose near-infrared band has another number.
QString vegetationSentence(const Assignment &assignment, const QString &nearInfraredNumber);
