#pragma once

#include "BoxBands.h"
#include "CompositeCode.h"
#include "ProbeText.h"
#include "ValueText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What the window writes of a scene opened from band files: its captions,
// the values its probe shows and its pictures' descriptions. Bands are by
// role (0 red, 1 near infrared, 2 short-wave infrared).

// The band numbers the captions use: the given ones, and the embedded
// scene's for a role the teacher left unnumbered.
std::array<QString, 3> captionNumbers(const std::array<QString, 3> &numbers);

// The band captions in the sensor's own numbers: "Banda 4 (roja)",
// "Banda 8A (IRC)", "Banda 11 (SWIR)" (numbers as captionNumbers gives them).
BandCaptions sceneCaptions(const std::array<QString, 3> &numbers);

// The accessible description of a band picture and of a composite of an
// opened scene: what it shows, then the scene's name; for a band picture, the
// lesson's bands the scene lacks, if any ("Para la lección falta la banda 11.").
QString sceneBandDescription(const QString &number, const QString &sceneName,
                             const QStringList &missingLesson = {});
// `numbers` by box; the vegetation sentence where a box holds the near
// infrared; without the scene's name for the embedded scene (empty name).
QString sceneCompositeDescription(const Assignment &assignment,
                                  const std::array<QString, 3> &numbers, const QString &sceneName,
                                  const std::optional<NearInfrared> &nearInfrared);

// The caption of a band in a box: the lesson's for the band of a role
// ("Banda 4 (IRC)"), else the band's word ("Banda 2 (verde)").
QString boxCaption(Sensor sensor, const OfferedBand &band);
// A band in the boxes' menus: "Banda 8A: Infrarrojo cercano estrecho (IRC)".
QString bandMenuText(Sensor sensor, const OfferedBand &band);
// A band picture of the embedded scene: "Imagen de la banda 7 en gris".
QString embeddedBandDescription(const QString &number);
// A gun button's description: "Banda 3 (roja) al cañón rojo".
QString gunDescription(const QString &bandCaption, Gun gun);
// The bands on the red, green and blue guns as titles and file names write
// them: "543", and "12-11-4" where a number has two characters.
QString gunBandsLabel(const std::array<QString, 3> &onGuns);
// A recipe with its bands: "Infrarrojo color (4-3-2)".
QString recipeLabel(const BandRecipe &recipe, Sensor sensor);
// The same with the bands a scene takes for it: "Infrarrojo color (8A-4-3)".
QString recipeLabel(const BandRecipe &recipe, const BandTriple &bands);
// A piece of a file name made from a scene's name, a band number or a recipe's
// name in any language: letters without their accents, digits, "_" and ".",
// words joined by "-"; no path separator, no leading dot, at most 80
// characters. Empty where nothing of the text is left.
QString fileNamePart(const QString &text);
