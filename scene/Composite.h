#pragma once

#include <QImage>
#include <array>

// The composite of three bands: each gun carries one band's 8-bit picture
// (all three of one size). It is written into `memory` where that is a
// picture of its size and format held nowhere else, so that a composite made
// again costs no fresh memory.
//
// A gun whose picture `marksNoData` (a loaded band that has pixels without
// data: see Stretch.h) leaves a pixel without data where its level is
// kNoDataLevel. Such a pixel has no colour of its own: a pixel is without
// data where any of its three bands is, and is drawn in kNoDataColour, so
// that a scene's frame or a tile's empty corner never takes a key's colour.
QImage makeComposite(const QImage &onRed, const QImage &onGreen, const QImage &onBlue,
                     QImage memory = {}, const std::array<bool, 3> &marksNoData = {});
