#pragma once

#include "scene/readers/BandValues.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class QWidget;

// The embedded scene's bands, by number, as its pictures are compiled in.
inline constexpr std::array<const char *, 6> kEmbeddedBandNumbers{"1", "2", "3", "4", "5", "7"};

// The embedded scene's values as its file holds them, for the probe: the band
// pictures are stretched for display and JPEG-compressed, so their pixels are
// not the file's. Kept losslessly (8-bit grey PNG, the pictures' window), each
// band is decoded once: in an idle turn after the window's first frame, or
// where the probe asks for it before that turn came.
class EmbeddedValues
{
public:
    // Queues every band's decoding in the idle turns of `window`, after what
    // is queued there already (the pictures).
    static void decodeWhenIdle(const std::shared_ptr<EmbeddedValues> &values, QWidget *window);

    // A band's value at a scene pixel; none outside the scene or for a band
    // the scene lacks. A band not decoded yet is decoded here (a band takes
    // well under a millisecond), so that the first probe already gives the
    // file's value rather than a picture's pixel that would change under a
    // resting pointer once the band's turn came.
    std::optional<int> valueAt(const QString &band, QPoint scenePixel);
    bool isDecoded(const QString &band) const;
    // A band's values whole, as an index reads them (decoded here if need
    // be); empty for a band the scene lacks.
    BandValues bandValues(const QString &band);

private:
    // A band's index in kEmbeddedBandNumbers, or -1.
    static int indexOf(const QString &band);
    void decode(int index);

    std::array<QImage, kEmbeddedBandNumbers.size()> m_bands;
};
