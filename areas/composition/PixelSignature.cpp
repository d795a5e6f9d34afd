#include "PixelSignature.h"

#include "ValueText.h"
#include "scene/Scene.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace
{

void byWavelength(std::vector<PixelSignature::Band> &bands)
{
    std::stable_sort(bands.begin(), bands.end(),
                     [](const auto &a, const auto &b) { return a.centre < b.centre; });
}

// A band the chart can place: one of a known wavelength that composites use.
const SensorBand *charted(Sensor sensor, const QString &number)
{
    const SensorBand *band = findSensorBand(sensor, number);
    return band && band->forComposites ? band : nullptr;
}

} // namespace

PixelSignature PixelSignature::of(std::shared_ptr<const Scene> scene)
{
    PixelSignature signature;
    if (!scene)
        return signature;
    signature.m_sensor = scene->sensor;
    signature.m_reflectance = signature.m_surface = true;
    for (int i = 0; i < int(scene->bands.size()); ++i) {
        const SceneBand &sceneBand = scene->bands[std::size_t(i)];
        const SensorBand *band = charted(scene->sensor, sceneBand.number);
        if (!band)
            continue;
        signature.m_bands.push_back({sceneBand.number, band->centre, i});
        signature.m_reflectance = signature.m_reflectance && sceneBand.reflectance.isKnown();
        signature.m_surface = signature.m_surface && sceneBand.reflectance.isSurface();
        signature.m_integer = signature.m_integer && sceneBand.isInteger();
        signature.m_eightBit =
            signature.m_eightBit && sceneBand.values.type() == BandValues::Type::UInt8;
    }
    if (signature.m_bands.empty())
        signature.m_reflectance = signature.m_surface = false;
    byWavelength(signature.m_bands);
    signature.m_scene = std::move(scene);
    return signature;
}

bool PixelSignature::sameScene(const PixelSignature &other) const
{
    if (m_scene && other.m_scene)
        return m_scene->serial == other.m_scene->serial;
    return m_scene == other.m_scene;
}

std::vector<std::optional<double>> PixelSignature::at(QPoint scenePixel) const
{
    std::vector<std::optional<double>> values;
    values.reserve(m_bands.size());
    for (const Band &band : m_bands) {
        const SceneBand &b = m_scene->bands[std::size_t(band.offered)];
        values.push_back(m_reflectance ? b.reflectanceAt(scenePixel.x(), scenePixel.y())
                                       : b.valueAt(scenePixel.x(), scenePixel.y()));
    }
    return values;
}

QString PixelSignature::axisTitle() const
{
    return m_reflectance ? tr("reflectancia") : tr("valor del archivo");
}

QString PixelSignature::valueText(std::optional<double> value) const
{
    if (m_reflectance && value)
        return QLocale().toString(*value, 'f', 3);
    return probeValueText(value, m_integer);
}

QString PixelSignature::spokenText(const std::vector<std::optional<double>> &values) const
{
    QStringList parts;
    for (std::size_t i = 0; i < m_bands.size() && i < values.size(); ++i)
        parts << tr("banda %1 (%2 µm): %3")
                     .arg(m_bands[i].number, QLocale().toString(m_bands[i].centre, 'f', 3),
                          valueText(values[i]));
    return m_reflectance
               ? tr("Firma espectral, en reflectancia: %1.").arg(parts.join(u"; "))
               : tr("Firma espectral, en valores del archivo: %1.").arg(parts.join(u"; "));
}

std::optional<std::pair<double, double>> PixelSignature::range() const
{
    if (m_reflectance)
        return std::pair(0.0, 0.5);
    if (m_eightBit && !m_bands.empty())
        return std::pair(0.0, 255.0);
    return std::nullopt;
}

ReferenceSpectra PixelSignature::references() const
{
    return m_surface ? referenceSpectra(m_sensor) : ReferenceSpectra{};
}
