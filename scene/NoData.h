#pragma once

#include <QRgb>
#include <QtGlobal>

// How pixels without data are drawn, the same in a composite and an index
// picture. Magenta, which no composite key names and no index class or ramp
// holds: black would read as the water of most keys and grey as the urban
// composite's built-up ground; the pinks and mauves the keys name are far
// paler than full magenta.
inline constexpr QRgb kNoDataColour = 0xffff00ff;

// The level a band's 8-bit picture gives a pixel without data; every valid
// value is drawn at 1 or above, so that a composite can tell no data from
// the darkest valid value.
inline constexpr uchar kNoDataLevel = 0;
