#pragma once

#include "CompositeCode.h"

#include <QImage>
#include <array>
#include <vector>

struct Scene;

// The composite of an assignment, from the bands' pictures by role; where
// `marksNoData` says a band's picture marks no data, see makeComposite().
QImage assignedComposite(const std::array<QImage, 3> &bands, const Assignment &assignment,
                         QImage memory = {}, const std::array<bool, 3> &marksNoData = {});

// What the window draws an opened scene into: the boxes of the bands and of
// the composites, the composite on screen, if any, and the large views that
// will show it.
struct DrawingTargets {
    QSize bandBox, compositeBox; // logical pixels
    qreal ratio = 1;             // device pixels per logical pixel
    int compositeCode = 0;       // the composite on screen; 0 for none
    int largeViews = 0;          // open and not held: they take the scene's pictures
};
// A band's picture scaled for a band box and, 8-bit grey, for a composite
// box: a composite's drawing is merged from the latter; smooth scaling treats
// each colour alone, so that is the composite scaled.
struct BandDrawing {
    QImage inBandBox, inCompositeBox;
};
BandDrawing drawBand(const QImage &band, const DrawingTargets &targets);

// An opened scene's pictures made ready for drawing, on the loading thread,
// so that showing the scene or choosing its bands costs the window almost
// nothing: each band scaled for the boxes, and the composite on screen.
struct SceneDrawing {
    std::vector<BandDrawing> bands; // by the scene's band; one may be missing at the end
    int compositeCode = 0;
    QImage composite; // of compositeCode, from the roles' bands, at the scene's size
    // With no composite on screen, a composite's memory written once here:
    // the first writing of fresh memory costs a page fault per page, about
    // 40 to 100 ms for a working-size composite, which the first one chosen
    // would otherwise pay on the window's thread.
    QImage compositeMemory;

    // A band's drawing; null pictures where none was made.
    BandDrawing band(std::size_t index) const
    {
        return index < bands.size() ? bands[index] : BandDrawing{};
    }
};
SceneDrawing drawScene(const Scene &scene, const DrawingTargets &targets);
