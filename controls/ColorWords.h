#pragma once

#include "ColorValue.h"

#include <QString>

// A colour told in words and numbers for a screen reader:
// "Rojo: RGB = 255, 0, 0", or "RGB = 200, 100, 50" for a colour with no name.
QString describeColor(ColorValue value);

// The three numbers alone: "RGB = 200, 100, 50".
QString rgbTriple(ColorValue value);

// The colour a triple looks, as a sentence names it ("naranja", "verde
// oscuro", "gris"): from its hue, how grey it is and how dark or light.
// Lower case, in the program's language.
QString shownColorName(ColorValue value);
// The longest of those names in the program's language, to size a text that
// may hold any of them.
QString longestShownColorName();
