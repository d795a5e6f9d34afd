#include "ProbeSession.h"

#include "SignatureProbe.h"
#include "controls/PointerTip.h"

ProbeSession::ProbeSession(QWidget *window, std::vector<PictureBox *> pictures, int pictureCount)
    : m_tip(new PointerTip(window)),
      m_signatures(std::make_unique<SignatureProbe>(m_tip, std::move(pictures))),
      m_tipSizes(std::size_t(pictureCount))
{
    // A chart that grows (a new legend) needs the tip sized again.
    m_signatures->setResized([this] { forgetSizes(); });
}

ProbeSession::~ProbeSession() = default;

void ProbeSession::forgetSizes()
{
    std::fill(m_tipSizes.begin(), m_tipSizes.end(), QSize());
}

QString ProbeSession::showAt(int picture, const ProbeScene &scene, const ProbedPicture &probed,
                             QPoint scenePixel, QRgb pixel, const std::optional<Assignment> &guns,
                             QPoint globalPos)
{
    // The chart first: the first pointer makes it, and the tip's size takes it in.
    const QString signature = m_signatures->pointerAt(scenePixel, guns);
    QSize &tipSize = m_tipSizes[std::size_t(picture)];
    if (tipSize.isEmpty())
        tipSize = m_tip->sizeFor(probeText(scene, probed, scenePixel, qRgb(255, 255, 255), true));
    const QString text = probeText(scene, probed, scenePixel, pixel);
    const QString spoken = signature.isEmpty() ? text : text + QLatin1Char('\n') + signature;
    m_tip->showAt(globalPos, text, tipSize, spoken);
    return spoken;
}

void ProbeSession::hide()
{
    m_tip->hide();
}
