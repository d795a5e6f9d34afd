#pragma once

#include "CompositeCode.h"

#include <QRgb>
#include <QString>
#include <array>

// The texts of the pixel probe, from the values under the pointer. Band
// captions are given by band index (0, 1, 2 for bands 3, 4, 5).
using BandCaptions = std::array<QString, 3>;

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

// Vegetation is bright in band 4, so it takes the colour of the gun that
// carries band 4: "La vegetación, brillante en la banda 4, aparece verde."
QString vegetationSentence(const Assignment &assignment);
// For a scene whose near-infrared band has another number:
// "La vegetación, brillante en la banda 5, aparece verde."
QString vegetationSentence(const Assignment &assignment, const QString &nearInfraredNumber);
