#pragma once

#include "scene/NoData.h"
#include "scene/Reflectance.h"
#include "scene/readers/BandValues.h"

#include <QImage>
#include <memory>

class BandHistogram;

// A band's 8-bit picture: its valid values from the 2nd to the 98th
// percentile spread over 1 to 255, no data at kNoDataLevel (black), a
// constant band mid grey. False when no value is valid; std::bad_alloc when
// the picture cannot be allocated. `noData`, where given, tells whether any
// pixel has no data.
bool stretch(const BandValues &values, QImage &image, bool *noData = nullptr);

// The reflectance drawn at full level where a product gives reflectance: one
// range for every band and every gun, so that a composite's colours mean the
// same in every scene and on every date (ice white, a forest dark green,
// whatever else the scene holds). It is the inverse of the gain of 2.5 that
// Sentinel Hub's composite scripts give each gun: sentinel-2/true_color/script.js
// and sentinel-2/false_color_infrared/script.js in
// https://github.com/sentinel-hub/custom-scripts ("let gain = 2.5").
inline constexpr double kFullLevelReflectance = 1 / 2.5;

// A band's 8-bit picture: where `reflectance` is known, each pixel's
// reflectance over 0 to kFullLevelReflectance onto 1 to 255, clamped, no data
// and the product's fill at kNoDataLevel; else the file's values stretched as
// above. False when no value is valid; std::bad_alloc when the picture cannot
// be allocated. `histogram`, where given, gets the valid values counted for
// the picture (see BandStretch.h), kept for the stretches chosen later;
// `noData` as above.
bool stretch(const BandValues &values, const Reflectance &reflectance, QImage &image,
             std::shared_ptr<const BandHistogram> *histogram = nullptr, bool *noData = nullptr);
