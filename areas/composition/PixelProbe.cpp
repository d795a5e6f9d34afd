#include "PixelProbe.h"

#include "controls/PictureBox.h"
#include "controls/PointerTip.h"

PixelProbe::PixelProbe(const std::array<PictureBox *, 3> &bands, const BandCaptions &bandCaptions,
                       const std::array<PictureBox *, 6> &composites,
                       const std::array<int, 6> &codes, QObject *parent)
    : QObject(parent), m_captions(bandCaptions), m_tip(new PointerTip(bands[0]->window()))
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

QString PixelProbe::textAt(int source, QRgb pixel) const
{
    // The band pictures are grey: their three channels are equal.
    return source < kBands ? bandProbeText(m_captions[source], qRed(pixel))
                           : compositeProbeText(m_assignments[source - kBands], m_captions, pixel);
}

void PixelProbe::pointerAt(int source, QPoint scenePixel, QPoint globalPos)
{
    const auto pixel = m_pictures[source]->decodedPixel(scenePixel);
    if (!pixel)
        return;
    m_source = source;
    // Sized once per picture, for its widest values, so a move lays out no text.
    QSize &tipSize = m_tipSizes[source];
    if (tipSize.isEmpty())
        tipSize = m_tip->sizeFor(textAt(source, qRgb(255, 255, 255)));
    m_tip->showAt(globalPos, textAt(source, *pixel), tipSize);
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
    m_tip->hide();
    for (PictureBox *picture : m_pictures)
        picture->setMark(std::nullopt);
}
