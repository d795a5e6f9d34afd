#pragma once

#include "Scene.h"

#include <QSize>
#include <memory>

// The scene the program comes with: six bands of a Landsat 7 ETM+ image of
// Olinda (Pernambuco, Brazil), cut to the window's pictures. Its band pictures
// and the composites of bands 3, 4 and 5 are prepared pictures compiled into
// the program; each band's values, as the file holds them, are decoded the
// first time something reads them.
inline constexpr Sensor kOlindaSensor = Sensor::EtmPlus;
// The grid of its pictures and values.
inline constexpr QSize kOlindaSize{261, 263};

// A new copy, its values not decoded yet.
std::shared_ptr<const Scene> olindaScene();
