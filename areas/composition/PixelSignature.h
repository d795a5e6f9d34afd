#pragma once

#include "scene/CoverReflectances.h"
#include "scene/SensorBands.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct Scene;

// A scene's bands as a pixel's spectral signature reads them: every band of
// a known wavelength that a colour composite can use (thermal, panchromatic
// and cirrus bands would stretch the axis to no purpose), by wavelength, with
// the pixel's reflectance where every band's product says it, else the
// file's values.
class PixelSignature
{
    Q_DECLARE_TR_FUNCTIONS(PixelSignature)

public:
    struct Band {
        QString number;
        double centre;   // µm
        int offered = 0; // the band's index among those the scene offers the boxes
    };

    PixelSignature() = default; // no bands: no chart
    static PixelSignature of(std::shared_ptr<const Scene> scene);

    bool isEmpty() const { return m_bands.empty(); }
    const std::vector<Band> &bands() const { return m_bands; }
    Sensor sensor() const { return m_sensor; }
    bool isReflectance() const { return m_reflectance; }
    // Surface reflectance in every band: only that compares with the references.
    bool isSurface() const { return m_surface; }
    // Whether the two read the same scene (a scene that grew is the same one).
    bool sameScene(const PixelSignature &other) const;

    // Each band's value at a scene pixel, in the order of bands(); none for no
    // data and outside the scene.
    std::vector<std::optional<double>> at(QPoint scenePixel) const;

    // "reflectancia" or "valor del archivo".
    QString axisTitle() const;
    // A value as the chart's readers and the copied table give it.
    QString valueText(std::optional<double> value) const;
    // The values for a screen reader: "Firma espectral: banda 1 (0,48 µm) 73; …".
    QString spokenText(const std::vector<std::optional<double>> &values) const;
    // What the y axis covers at least: 0 to 0,5 of reflectance, and the
    // whole range of 8-bit values (the built-in scene's); none for other
    // file values.
    std::optional<std::pair<double, double>> range() const;
    // The reference curves to compare with: none unless isSurface().
    ReferenceSpectra references() const;

private:
    std::shared_ptr<const Scene> m_scene;
    std::vector<Band> m_bands;
    Sensor m_sensor = Sensor::Unknown;
    bool m_reflectance = false;
    bool m_surface = false;
    bool m_integer = true;
    bool m_eightBit = true;
};
