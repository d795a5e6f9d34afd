#pragma once

#include "CompositeCode.h"

#include <QImage>
#include <array>

// The composite of an assignment, from the bands' pictures by role.
QImage assignedComposite(const std::array<QImage, 3> &bands, const Assignment &assignment,
                         QImage memory = {});

// What the window draws an opened scene into: the boxes of the bands and of
// the composites, and the composite on screen, if any.
struct DrawingTargets {
    QSize bandBox, compositeBox; // logical pixels
    qreal ratio = 1;             // device pixels per logical pixel
    int compositeCode = 0;       // the composite on screen; 0 for none
};
// An opened scene's pictures made ready for drawing, on the loading thread,
// so that showing the scene costs the window almost nothing: the bands scaled
// for their boxes and for a composite box, and the composite on screen. A
// composite's drawing is merged from the bands scaled for a composite box;
// smooth scaling treats each colour alone, so that is the composite scaled.
struct SceneDrawing {
    std::array<QImage, 3> inBandBox;      // by role; null if not made
    std::array<QImage, 3> inCompositeBox; // by role, 8-bit grey; null if not made
    int compositeCode = 0;
    QImage composite; // of compositeCode, at the scene's size
    // With no composite on screen, a composite's memory written once here:
    // the first writing of fresh memory costs a page fault per page, about
    // 40 to 100 ms for a working-size composite, which the first one chosen
    // would otherwise pay on the window's thread.
    QImage compositeMemory;
};
SceneDrawing drawScene(const std::array<QImage, 3> &bands, const DrawingTargets &targets);
