#pragma once

#include "ColorValue.h"

#include <QString>

// A colour told in words and numbers for a screen reader:
// "Rojo: RGB = 255, 0, 0", or "RGB = 200, 100, 50" for a colour with no name.
QString describeColor(ColorValue value);

// The three numbers alone: "RGB = 200, 100, 50".
QString rgbTriple(ColorValue value);
