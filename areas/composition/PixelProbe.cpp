#include "PixelProbe.h"

#include "controls/PictureBox.h"

#include <QToolTip>
#include <limits>

PixelProbe::PixelProbe(const std::array<PictureBox *, 3> &bands, const BandCaptions &bandCaptions,
                       const std::array<PictureBox *, 6> &composites,
                       const std::array<int, 6> &codes, QObject *parent)
    : QObject(parent), m_captions(bandCaptions)
{
    for (int i = 0; i < kBands; ++i)
        m_pictures[i] = bands[i];
    for (std::size_t i = 0; i < composites.size(); ++i) {
        m_pictures[kBands + i] = composites[i];
        m_assignments[i] = assignmentOfCode(codes[i]);
    }
    for (int i = 0; i < int(m_pictures.size()); ++i) {
        PictureBox *picture = m_pictures[i];
        picture->setMouseTracking(true);
        connect(picture, &PictureBox::pointerAt, this,
                [this, i](QPoint scenePixel, QPoint globalPos) {
                    pointerAt(i, scenePixel, globalPos);
                });
        connect(picture, &PictureBox::pointerLeft, this, [this, i] { pointerLeft(i); });
    }
}

void PixelProbe::pointerAt(int source, QPoint scenePixel, QPoint globalPos)
{
    PictureBox *picture = m_pictures[source];
    const auto pixel = picture->decodedPixel(scenePixel);
    if (!pixel)
        return;
    m_source = source;
    const QString text =
        source < kBands ? bandProbeText(m_captions[source], qRed(*pixel))
                        : compositeProbeText(m_assignments[source - kBands], m_captions, *pixel);
    // The tip stays while the pointer rests on the picture.
    QToolTip::showText(globalPos, text, picture, QRect(), std::numeric_limits<int>::max());
    for (int i = 0; i < int(m_pictures.size()); ++i) {
        const bool marked = i != source && m_pictures[i]->isVisible();
        m_pictures[i]->setMark(marked ? std::optional(scenePixel) : std::nullopt);
    }
}

void PixelProbe::pointerLeft(int source)
{
    if (source != m_source)
        return; // the pointer already moved on to another picture
    m_source = -1;
    QToolTip::hideText();
    for (PictureBox *picture : m_pictures)
        picture->setMark(std::nullopt);
}
