#include "Stretch.h"

#include "BandStretch.h"

bool stretch(const BandValues &values, QImage &image, bool *noData)
{
    return stretch(values, Reflectance{}, image, nullptr, noData);
}

bool stretch(const BandValues &values, const Reflectance &reflectance, QImage &image,
             std::shared_ptr<const BandHistogram> *histogram, bool *noData)
{
    // One count of the valid values serves the picture now and any stretch
    // chosen later.
    auto counted = std::make_shared<const BandHistogram>(BandHistogram::of(values, reflectance));
    if (histogram)
        *histogram = counted;
    const BandStretch automatic = presetStretch(StretchPreset::Automatic, *counted);
    const bool missing = LevelMap(automatic, reflectance, counted).paint(values, image);
    if (noData)
        *noData = missing;
    return !counted->isEmpty();
}
