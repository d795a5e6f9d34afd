#pragma once

#include "CompositeCode.h"
#include "ProbeText.h"

#include <QImage>
#include <QString>
#include <array>
#include <optional>

// The rules for showing a scene opened from band files, apart from the
// widgets: its captions, the values its probe shows and its composites.
// Bands are by role index, as the composition area indexes them (0 red,
// 1 near infrared, 2 short-wave infrared).

// The band numbers the captions use: the given ones, and the embedded
// scene's for a role the teacher left unnumbered.
std::array<QString, 3> captionNumbers(const std::array<QString, 3> &numbers);

// The band captions in the sensor's own numbers: "Banda 4 (roja)",
// "Banda 8A (IRC)", "Banda 11 (SWIR)" (numbers as captionNumbers gives them).
BandCaptions sceneCaptions(const std::array<QString, 3> &numbers);

// A value read from a band file as the probe shows it: whole numbers as they
// are, others to four significant figures (whole from five digits on) with
// the decimal separator of the program's language, "sin datos" for no-data.
QString probeValueText(std::optional<double> value, bool integer);

// The composite of an assignment: each gun carries the band it is given,
// from the bands' 8-bit pictures (all of one size). It is written into
// `memory` where that is a picture of its size and format held nowhere else.
QImage makeComposite(const std::array<QImage, 3> &bands, const Assignment &assignment,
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

// The accessible description of a band picture and of a composite of an
// opened scene: what it shows, then the scene's name.
QString sceneBandDescription(const QString &number, const QString &sceneName);
QString sceneCompositeDescription(const Assignment &assignment,
                                  const std::array<QString, 3> &numbers, const QString &sceneName);
