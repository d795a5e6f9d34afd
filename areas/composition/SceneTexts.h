#pragma once

#include "BoxBands.h"
#include "CompositeCode.h"
#include "ProbeText.h"
#include "scene/Reflectance.h"

#include <QString>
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

// A value read from a band file as the probe shows it: whole numbers as they
// are, others to four significant figures (whole from five digits on) with
// the decimal separator of the program's language, "sin datos" for no-data.
QString probeValueText(std::optional<double> value, bool integer);
// The same with the value's reflectance beside it where the band's product
// gives it, to three decimals: "9120 (reflectancia 0,051)", "(reflectancia
// sin datos)" for the product's fill value; the value alone otherwise.
QString probeValueText(std::optional<double> value, bool integer, const Reflectance &reflectance);
// The widest text of either form, to size the probe's tip.
QString widestProbeValueText(bool withReflectance);

// The accessible description of a band picture and of a composite of an
// opened scene: what it shows, then the scene's name.
QString sceneBandDescription(const QString &number, const QString &sceneName);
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
