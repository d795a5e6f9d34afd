/*
 * Builds the ProbeScene for the composition area's pictures from the scene on screen and the bands
 * its boxes hold.
 */
#include "AreaProbeScene.h"

#include "AreaScenes.h"
#include "ValueText.h"

#include <utility>

ProbeScene areaProbeScene(const AreaScenes &scenes, const BandCaptions &captions,
                          std::function<QString(QPoint, bool)> index)
{
    const BoxBands &boxes = scenes.boxes();
    ProbeScene probe{.name = scenes.scene().name,
                     .captions = captions,
                     .nearInfrared = std::nullopt,
                     .value = {},
                     .noData = {},
                     .widestValue = {},
                     .index = std::move(index)};
    // Set only while a box holds the near-infrared band, with that box and its number.
    if (const auto box = boxes.boxOfRole(BandRole::NearInfrared))
        probe.nearInfrared = NearInfrared{*box, boxes.number(*box)};
    // The scene's shared pointer and the held band indices are captured by value, so the probe
    // keeps reading the bands held when it was built, even after another scene is shown.
    probe.value = [scene = scenes.current(), held = scenes.heldBands()](int box, QPoint pixel) {
        const SceneBand &b = scene->bands[std::size_t(held[std::size_t(box)])];
        return probeValueText(b.valueAt(pixel.x(), pixel.y()), b.isInteger(), b.reflectance);
    };
    probe.noData = [scene = scenes.current(), held = scenes.heldBands()](int box, QPoint pixel) {
        return scene->bands[std::size_t(held[std::size_t(box)])].isNoDataAt(pixel.x(), pixel.y());
    };
    bool reflectance = false, eightBit = true;
    for (int box = 0; box < 3; ++box) {
        const SceneBand &band = scenes.held(box);
        reflectance = reflectance || band.reflectance.isKnown();
        eightBit = eightBit && band.values.type() == BandValues::Type::UInt8;
    }
    // Eight-bit values (the built-in scene's) are never wider than 255.
    probe.widestValue =
        eightBit && !reflectance ? QStringLiteral("255") : widestProbeValueText(reflectance);
    return probe;
}
