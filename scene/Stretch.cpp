#include "Stretch.h"

#include "BandStretch.h"

bool stretch(const BandValues &values, QImage &image)
{
    return stretch(values, Reflectance{}, image);
}

bool stretch(const BandValues &values, const Reflectance &reflectance, QImage &image,
             std::shared_ptr<const BandHistogram> *histogram)
{
    // One count of the valid values serves the picture now and any stretch
    // chosen later.
    auto counted = std::make_shared<const BandHistogram>(BandHistogram::of(values, reflectance));
    if (histogram)
        *histogram = counted;
    const BandStretch automatic = presetStretch(StretchPreset::Automatic, *counted);
    LevelMap(automatic, reflectance, counted).paint(values, image);
    return !counted->isEmpty();
}
