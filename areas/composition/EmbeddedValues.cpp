#include "EmbeddedValues.h"

#include "controls/IdleTurns.h"

#include <QWidget>
#include <cstring>

void EmbeddedValues::decodeWhenIdle(const std::shared_ptr<EmbeddedValues> &values, QWidget *window)
{
    for (int index = 0; index < int(kEmbeddedBandNumbers.size()); ++index)
        IdleTurns::of(window)->add([weak = std::weak_ptr(values), index] {
            const std::shared_ptr<EmbeddedValues> held = weak.lock();
            if (!held || !held->m_bands[std::size_t(index)].isNull())
                return false; // the probe has asked for it already
            held->decode(index);
            return true;
        });
}

int EmbeddedValues::indexOf(const QString &band)
{
    for (int index = 0; index < int(kEmbeddedBandNumbers.size()); ++index)
        if (band == QLatin1String(kEmbeddedBandNumbers[std::size_t(index)]))
            return index;
    return -1;
}

void EmbeddedValues::decode(int index)
{
    const QImage file(
        QStringLiteral(":/scene/values/band%1.png").arg(kEmbeddedBandNumbers[std::size_t(index)]));
    m_bands[std::size_t(index)] = file.format() == QImage::Format_Grayscale8
                                      ? file
                                      : file.convertToFormat(QImage::Format_Grayscale8);
}

bool EmbeddedValues::isDecoded(const QString &band) const
{
    const int index = indexOf(band);
    return index >= 0 && !m_bands[std::size_t(index)].isNull();
}

std::optional<int> EmbeddedValues::valueAt(const QString &band, QPoint scenePixel)
{
    const int index = indexOf(band);
    if (index < 0)
        return std::nullopt;
    if (m_bands[std::size_t(index)].isNull())
        decode(index);
    const QImage &values = m_bands[std::size_t(index)];
    if (!values.valid(scenePixel))
        return std::nullopt;
    return values.constScanLine(scenePixel.y())[scenePixel.x()];
}

BandValues EmbeddedValues::bandValues(const QString &band)
{
    const int index = indexOf(band);
    if (index < 0)
        return {};
    if (m_bands[std::size_t(index)].isNull())
        decode(index);
    const QImage &grey = m_bands[std::size_t(index)];
    BandValues values(BandValues::Type::UInt8, grey.width(), grey.height());
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(values.data() + qsizetype(y) * grey.width(), grey.constScanLine(y),
                    std::size_t(grey.width()));
    return values;
}
