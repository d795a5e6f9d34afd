#pragma once

#include "CompositeCode.h"
#include "ProbeText.h"

#include <QImage>
#include <QString>
#include <array>
#include <optional>

// The rules for showing a scene opened from band files, apart from the
// widgets: its captions, the values its probe shows and its composites.
// Bands are by role index, as the composition area indexes them (0 red,
// 1 near infrared, 2 short-wave infrared).

// The band numbers the captions use: the given ones, and the embedded
// scene's (3, 4, 5) for a role the teacher left unnumbered.
std::array<QString, 3> captionNumbers(const std::array<QString, 3> &numbers);

// The band captions in the sensor's own numbers: "Banda 4 (roja)",
// "Banda 8A (IRC)", "Banda 11 (SWIR)" (numbers as captionNumbers gives them).
BandCaptions sceneCaptions(const std::array<QString, 3> &numbers);

// A value read from a band file as the probe shows it: whole numbers as they
// are, others to four significant figures with the locale's decimal
// separator, "sin datos" for no-data.
QString probeValueText(std::optional<double> value, bool integer);

// The composite of an assignment: each gun carries the band it is given,
// from the bands' 8-bit pictures (all of one size).
QImage makeComposite(const std::array<QImage, 3> &bands, const Assignment &assignment);

// The accessible description of a band picture and of a composite of an
// opened scene: what it shows, then the scene's name.
QString sceneBandDescription(const QString &number, const QString &sceneName);
QString sceneCompositeDescription(const Assignment &assignment,
                                  const std::array<QString, 3> &numbers, const QString &sceneName);
