#pragma once

#include "SceneDrawing.h"
#include "scene/BandStretch.h"

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct Scene;
struct SceneBand;

// The stretch each band of the scene on screen is drawn with where the
// teacher chose one in "Brillo y contraste", and that band's picture and box
// drawings painted with it; the other bands keep the load's pictures. No
// widgets.
class BandStretches
{
public:
    // A scene shown: every band back to the load's stretch.
    void clear();

    // A band's histogram, counted at the load or, for a prepared band, now.
    std::shared_ptr<const BandHistogram> histogram(const Scene &scene, std::size_t band) const;
    // The stretch a band is drawn with: the chosen one, else the automatic.
    BandStretch stretchOf(const Scene &scene, std::size_t band) const;
    // The preset it was last given, if it has not been moved since.
    std::optional<StretchPreset> presetOf(std::size_t band) const;
    bool isChosen(std::size_t band) const;
    bool anyChosen() const;
    // The mapping from the band's values to its levels, as drawn.
    LevelMap levelMap(const Scene &scene, std::size_t band) const;

    // Gives a band a stretch and paints its picture and drawings with it;
    // nothing brings it back to the load's. `preset` says which one it is.
    // std::bad_alloc when a picture cannot be allocated.
    void choose(const Scene &scene, std::size_t band, std::optional<BandStretch> stretch,
                std::optional<StretchPreset> preset, const DrawingTargets &targets);

    // The band's picture and drawings with the chosen stretch; null where it
    // has none.
    QImage picture(std::size_t band) const;
    BandDrawing drawing(std::size_t band) const;

private:
    struct Chosen {
        BandStretch stretch;
        std::optional<StretchPreset> preset;
        QImage picture;
        BandDrawing drawing;
    };
    std::vector<std::optional<Chosen>> m_chosen;
    mutable std::vector<std::shared_ptr<const BandHistogram>> m_histograms; // those counted here
};

// What a PNG's "Stretch" field says of a band's stretch, in plain ASCII:
// "reflectance 0.020 to 0.310", "file values 212 to 3187, equalized",
// "(automatic)" after the load's own.
QString stretchField(const BandStretch &stretch, bool reflectance, bool automatic);

// A grey picture shrunk to `size` by the mean of the pixels each new one
// covers: for the boxes, as fast as a drag needs.
QImage shrunkGrey(const QImage &grey, QSize size);
