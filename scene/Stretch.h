#pragma once

#include "scene/readers/BandValues.h"

#include <QImage>

// A band's 8-bit picture: its valid values from the 2nd to the 98th
// percentile spread over 0 to 255, no-data black, a constant band mid grey.
// False when no value is valid; std::bad_alloc when the picture cannot be
// allocated.
bool stretch(const BandValues &values, QImage &image);
