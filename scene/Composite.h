#pragma once

#include <QImage>

// The composite of three bands: each gun carries one band's 8-bit picture
// (all three of one size). It is written into `memory` where that is a
// picture of its size and format held nowhere else, so that a composite made
// again costs no fresh memory.
QImage makeComposite(const QImage &onRed, const QImage &onGreen, const QImage &onBlue,
                     QImage memory = {});
