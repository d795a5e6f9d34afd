#pragma once

#include "ProbeText.h"

#include <QPoint>
#include <QRgb>
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

class PictureBox;
class PointerTip;
class QWidget;
class SignatureProbe;

// One probe's tip, wherever the pointer probes a picture of the scene (the
// area's pictures, a large view): the values under the pointer and the
// spectral signature beside them, the tip sized once per picture for its
// widest values so that a move lays out no text.
class ProbeSession
{
public:
    // The tip belongs to `window`; `pictures` show the pins; `pictureCount`
    // pictures are probed, by number.
    ProbeSession(QWidget *window, std::vector<PictureBox *> pictures, int pictureCount);
    ~ProbeSession();

    PointerTip *tip() const { return m_tip; }
    SignatureProbe &signatures() const { return *m_signatures; }

    // Shows the tip at `globalPos` for picture `picture`, which shows `probed`
    // of `scene` and has the colour `pixel` at `scenePixel`; `guns`, the
    // composite whose bands the chart marks. Returns what a screen reader is
    // given of it: the text, and the values the chart draws.
    QString showAt(int picture, const ProbeScene &scene, const ProbedPicture &probed,
                   QPoint scenePixel, QRgb pixel, const std::optional<Assignment> &guns,
                   QPoint globalPos);
    void hide();
    // The widest texts changed: sized again on the next move.
    void forgetSizes();

private:
    PointerTip *m_tip;
    std::unique_ptr<SignatureProbe> m_signatures;
    std::vector<QSize> m_tipSizes; // by picture, found on the first move over it
};
