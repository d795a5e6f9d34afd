#include "CoverReflectances.h"

#include <QCoreApplication>
#include <array>
#include <span>

namespace
{

// Landsat 8/9 OLI bands 1 to 7 and Sentinel-2 bands 1 to 9, 8A, 11 and 12
// (L2A has no band 10), from the typical spectral profiles of Esri's imagery
// explorer apps (https://github.com/Esri/imagery-explorer-apps, © Esri,
// Apache License 2.0). Modified: rounded to three decimals, the covers named
// in Spanish, and carried over to TM and ETM+ below.
struct Cover {
    const char *name;
    QRgb colour;
    std::array<double, 7> oli;
    std::array<double, 12> sentinel2;
};

// clang-format off
constexpr Cover kCovers[] = {
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Vegetación sana"), qRgb(40, 160, 40),
     {0.033, 0.037, 0.071, 0.048, 0.491, 0.222, 0.103},
     {0.024, 0.029, 0.053, 0.030, 0.080, 0.320, 0.428, 0.438, 0.451, 0.448, 0.175, 0.080}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Árboles"), qRgb(20, 110, 50),
     {0.011, 0.015, 0.036, 0.024, 0.280, 0.110, 0.044},
     {0.011, 0.017, 0.033, 0.021, 0.058, 0.166, 0.200, 0.215, 0.218, 0.212, 0.098, 0.050}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Vegetación seca"), qRgb(170, 150, 40),
     {0.047, 0.062, 0.100, 0.122, 0.296, 0.273, 0.182},
     {0.047, 0.061, 0.089, 0.101, 0.147, 0.235, 0.267, 0.283, 0.293, 0.297, 0.292, 0.200}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Agua clara"), qRgb(30, 90, 220),
     {0.011, 0.012, 0.007, 0.000, 0.000, 0.005, 0.005},
     {0.018, 0.021, 0.022, 0.009, 0.008, 0.003, 0.004, 0.003, 0.003, -0.0004, 0.003, 0.003}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Agua turbia"), qRgb(60, 160, 180),
     {0.052, 0.066, 0.101, 0.110, 0.057, 0.018, 0.013},
     {0.072, 0.090, 0.122, 0.140, 0.149, 0.104, 0.109, 0.096, 0.082, 0.033, 0.019, 0.017}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Suelo desnudo"), qRgb(150, 90, 40),
     {0.086, 0.107, 0.160, 0.208, 0.300, 0.400, 0.334},
     {0.074, 0.096, 0.131, 0.181, 0.216, 0.237, 0.256, 0.267, 0.285, 0.287, 0.385, 0.293}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Superficie urbana"), qRgb(130, 130, 130),
     {0.117, 0.142, 0.191, 0.219, 0.250, 0.284, 0.273},
     {0.137, 0.173, 0.200, 0.219, 0.234, 0.230, 0.233, 0.228, 0.231, 0.226, 0.270, 0.272}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Arena"), qRgb(210, 170, 90),
     {0.164, 0.197, 0.283, 0.358, 0.428, 0.478, 0.429},
     {0.170, 0.243, 0.310, 0.365, 0.389, 0.388, 0.397, 0.411, 0.401, 0.372, 0.434, 0.383}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Nieve y hielo"), qRgb(120, 190, 230),
     {0.939, 0.995, 0.930, 0.911, 0.786, 0.057, 0.077},
     {0.990, 1.018, 1.015, 1.005, 1.016, 0.993, 0.957, 0.940, 0.916, 0.902, 0.103, 0.109}},
    {QT_TRANSLATE_NOOP("ReferenceSpectra", "Nubes"), qRgb(170, 170, 200),
     {0.858, 0.856, 0.819, 0.815, 0.813, 0.382, 0.331},
     {1.033, 1.050, 1.010, 1.012, 1.043, 1.013, 1.006, 1.043, 0.989, 1.131, 0.576, 0.471}},
};
// clang-format on

// The sensors measured, whose values a cover lists for the bands a composite
// can use, in their tables' order.
std::span<const double> measured(const Cover &cover, Sensor sensor)
{
    if (sensor == Sensor::Oli)
        return cover.oli;
    if (sensor == Sensor::Sentinel2)
        return cover.sentinel2;
    return {};
}

} // namespace

std::optional<double> ReferenceSpectrum::at(QStringView band) const
{
    for (const auto &[number, value] : bands)
        if (number == band)
            return value;
    return std::nullopt;
}

ReferenceSpectra referenceSpectra(Sensor sensor)
{
    // TM and ETM+ take OLI's value of the band of the same kind.
    const Sensor source = sensorFamily(sensor) == Sensor::Tm ? Sensor::Oli : sensor;
    const QStringList sourceBands = compositeBandNumbers(source);
    if (sourceBands.isEmpty())
        return {};
    ReferenceSpectra spectra;
    spectra.approximate = source != sensor;
    for (const Cover &cover : kCovers) {
        const std::span<const double> values = measured(cover, source);
        Q_ASSERT(values.size() == std::size_t(sourceBands.size()));
        ReferenceSpectrum spectrum{QCoreApplication::translate("ReferenceSpectra", cover.name),
                                   cover.colour,
                                   {},
                                   QString::fromUtf8(cover.name)};
        for (const SensorBand &band : sensorBands(sensor)) {
            const SensorBand *from = source == sensor ? &band : bandOfKind(source, band.kind);
            const qsizetype at =
                from && band.forComposites ? sourceBands.indexOf(QLatin1String(from->number)) : -1;
            if (at >= 0 && std::size_t(at) < values.size())
                spectrum.bands.emplace_back(QLatin1String(band.number), values[std::size_t(at)]);
        }
        spectra.covers.push_back(std::move(spectrum));
    }
    return spectra;
}

QString referenceCoverNamed(QStringView keyThing)
{
    struct Named {
        const char *thing;
        const char *cover;
    };
    static constexpr Named kNamed[] = {
        {"vegetación", "Vegetación sana"},
        {"agua", "Agua clara"},
        {"suelo", "Suelo desnudo"},
        {"zonas urbanas", "Superficie urbana"},
        {"arena", "Arena"},
        {"nieve", "Nieve y hielo"},
        {"hielo", "Nieve y hielo"},
        {"nubes", "Nubes"},
    };
    for (const Named &named : kNamed)
        if (keyThing == QString::fromUtf8(named.thing))
            return QString::fromUtf8(named.cover);
    return {};
}

QStringList coversNamedByKey(QStringView keySource)
{
    QStringList covers;
    for (const QStringView item : keySource.tokenize(u" · ")) {
        const QStringView things = item.left(item.indexOf(u':'));
        for (const QStringView listed : things.tokenize(u", "))
            for (const QStringView thing : listed.tokenize(u" y ")) {
                const QString cover = referenceCoverNamed(thing);
                if (!cover.isEmpty() && !covers.contains(cover))
                    covers << cover;
            }
    }
    return covers;
}
