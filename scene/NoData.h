#pragma once

#include <QRgb>
#include <QtGlobal>

// How pixels without data are drawn, the same in a composite and an index
// picture. A mid grey, which the probe calls "gris" and which no key item
// names and no index class or ramp holds: black would read as the water of
// most keys, and magenta is snow and ice in two of them.
inline constexpr QRgb kNoDataColour = 0xff808080;

// The level a band's 8-bit picture gives a pixel without data; every valid
// value is drawn at 1 or above, so that a composite can tell no data from
// the darkest valid value.
inline constexpr uchar kNoDataLevel = 0;
