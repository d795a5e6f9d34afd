#include "SensorBands.h"

#include <QCoreApplication>
#include <algorithm>

namespace
{

// The names of a kind of band, shared by the sensors that have it: the short
// name, and the word a band box's caption gives it after the band's number
// ("Banda 2 (verde)"), short enough for the caption's 81 pixels; the number
// tells apart bands of one kind (the red-edge bands 5 to 7, the near infrared
// 8 and 8A), and the menus and the screen reader give the whole name.
struct BandKind {
    const char *name;
    const char *word;
};
constexpr BandKind kCoastal{QT_TRANSLATE_NOOP("SensorBands", "Costero y aerosoles"),
                            QT_TRANSLATE_NOOP("SensorBands", "costera")};
constexpr BandKind kBlue{QT_TRANSLATE_NOOP("SensorBands", "Azul"),
                         QT_TRANSLATE_NOOP("SensorBands", "azul")};
constexpr BandKind kGreen{QT_TRANSLATE_NOOP("SensorBands", "Verde"),
                          QT_TRANSLATE_NOOP("SensorBands", "verde")};
constexpr BandKind kRed{QT_TRANSLATE_NOOP("SensorBands", "Rojo"),
                        QT_TRANSLATE_NOOP("SensorBands", "roja")};
constexpr BandKind kRedEdge1{QT_TRANSLATE_NOOP("SensorBands", "Borde rojo 1"),
                             QT_TRANSLATE_NOOP("SensorBands", "borde r.")};
constexpr BandKind kRedEdge2{QT_TRANSLATE_NOOP("SensorBands", "Borde rojo 2"),
                             QT_TRANSLATE_NOOP("SensorBands", "borde r.")};
constexpr BandKind kRedEdge3{QT_TRANSLATE_NOOP("SensorBands", "Borde rojo 3"),
                             QT_TRANSLATE_NOOP("SensorBands", "borde r.")};
constexpr BandKind kNir{QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo cercano (IRC)"),
                        QT_TRANSLATE_NOOP("SensorBands", "IRC")};
constexpr BandKind kNarrowNir{QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo cercano estrecho (IRC)"),
                              QT_TRANSLATE_NOOP("SensorBands", "IRC")};
constexpr BandKind kWaterVapour{QT_TRANSLATE_NOOP("SensorBands", "Vapor de agua"),
                                QT_TRANSLATE_NOOP("SensorBands", "vapor")};
constexpr BandKind kCirrus{QT_TRANSLATE_NOOP("SensorBands", "Cirros"),
                           QT_TRANSLATE_NOOP("SensorBands", "cirros")};
constexpr BandKind kSwir1{QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo de onda corta 1 (SWIR 1)"),
                          QT_TRANSLATE_NOOP("SensorBands", "SWIR 1")};
constexpr BandKind kSwir2{QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo de onda corta 2 (SWIR 2)"),
                          QT_TRANSLATE_NOOP("SensorBands", "SWIR 2")};
constexpr BandKind kThermal{QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo térmico"),
                            QT_TRANSLATE_NOOP("SensorBands", "térmica")};
constexpr BandKind kThermal1{QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo térmico 1"),
                             QT_TRANSLATE_NOOP("SensorBands", "térmica 1")};
constexpr BandKind kThermal2{QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo térmico 2"),
                             QT_TRANSLATE_NOOP("SensorBands", "térmica 2")};
constexpr BandKind kPanchromatic{QT_TRANSLATE_NOOP("SensorBands", "Pancromático"),
                                 QT_TRANSLATE_NOOP("SensorBands", "pancr.")};

// A band from the lower and upper edges its source gives, in micrometres.
constexpr SensorBand edges(const char *number, BandKind kind, double lower, double upper)
{
    return {number, kind.name, kind.word, (lower + upper) / 2, upper - lower};
}

// With the band-average centre where the source gives one apart from the edges.
constexpr SensorBand centredAt(SensorBand band, double centre)
{
    band.centre = centre;
    return band;
}

// A band from its centre and width in nanometres.
constexpr SensorBand nanometres(const char *number, BandKind kind, double centre, double width)
{
    return {number, kind.name, kind.word, centre / 1000, width / 1000};
}

constexpr SensorBand playing(SensorBand band, BandRole role, bool standIn = false)
{
    band.role = role;
    band.standIn = standIn;
    return band;
}

constexpr SensorBand notForComposites(SensorBand band)
{
    band.forComposites = false;
    return band;
}

// Landsat 4 and 5 TM; USGS band designations.
constexpr SensorBand kTm[] = {
    edges("1", kBlue, 0.45, 0.52),
    edges("2", kGreen, 0.52, 0.60),
    playing(edges("3", kRed, 0.63, 0.69), BandRole::Red),
    playing(edges("4", kNir, 0.76, 0.90), BandRole::NearInfrared),
    playing(edges("5", kSwir1, 1.55, 1.75), BandRole::ShortWaveInfrared),
    notForComposites(edges("6", kThermal, 10.40, 12.50)),
    edges("7", kSwir2, 2.08, 2.35),
};

// Landsat 7 ETM+; the USGS band designations as course pages reproduce them.
constexpr SensorBand kEtmPlus[] = {
    edges("1", kBlue, 0.450, 0.515),
    edges("2", kGreen, 0.525, 0.605),
    playing(edges("3", kRed, 0.630, 0.690), BandRole::Red),
    playing(edges("4", kNir, 0.775, 0.900), BandRole::NearInfrared),
    playing(edges("5", kSwir1, 1.550, 1.750), BandRole::ShortWaveInfrared),
    notForComposites(edges("6", kThermal, 10.40, 12.50)),
    edges("7", kSwir2, 2.090, 2.350),
    notForComposites(edges("8", kPanchromatic, 0.52, 0.90)),
};

// Landsat 8 and 9 OLI and OLI-2, with the TIRS bands 10 and 11 that their
// Collection products carry; USGS band designations, and the Landsat 8
// band-average centres of bands 1 to 7.
constexpr SensorBand kOli[] = {
    centredAt(edges("1", kCoastal, 0.43, 0.45), 0.443),
    centredAt(edges("2", kBlue, 0.45, 0.51), 0.482),
    centredAt(edges("3", kGreen, 0.53, 0.59), 0.562),
    playing(centredAt(edges("4", kRed, 0.64, 0.67), 0.655), BandRole::Red),
    playing(centredAt(edges("5", kNir, 0.85, 0.88), 0.865), BandRole::NearInfrared),
    playing(centredAt(edges("6", kSwir1, 1.57, 1.65), 1.610), BandRole::ShortWaveInfrared),
    centredAt(edges("7", kSwir2, 2.11, 2.29), 2.201),
    notForComposites(edges("8", kPanchromatic, 0.50, 0.68)),
    notForComposites(edges("9", kCirrus, 1.36, 1.38)),
    notForComposites(edges("10", kThermal1, 10.60, 11.19)),
    notForComposites(edges("11", kThermal2, 11.50, 12.51)),
};

// Sentinel-2 MSI; ESA's nominal centres and widths.
constexpr SensorBand kSentinel2[] = {
    nanometres("1", kCoastal, 443, 20),
    nanometres("2", kBlue, 490, 65),
    nanometres("3", kGreen, 560, 35),
    playing(nanometres("4", kRed, 665, 30), BandRole::Red),
    nanometres("5", kRedEdge1, 705, 15),
    nanometres("6", kRedEdge2, 740, 15),
    nanometres("7", kRedEdge3, 783, 20),
    playing(nanometres("8", kNir, 842, 115), BandRole::NearInfrared),
    playing(nanometres("8A", kNarrowNir, 865, 20), BandRole::NearInfrared, true),
    nanometres("9", kWaterVapour, 945, 20),
    notForComposites(nanometres("10", kCirrus, 1375, 30)),
    playing(nanometres("11", kSwir1, 1610, 90), BandRole::ShortWaveInfrared),
    nanometres("12", kSwir2, 2190, 180),
};

} // namespace

QString SensorBand::displayName() const
{
    return QCoreApplication::translate("SensorBands", name);
}

QString SensorBand::captionWord() const
{
    return QCoreApplication::translate("SensorBands", word);
}

std::span<const SensorBand> sensorBands(Sensor sensor)
{
    switch (sensor) {
    case Sensor::Oli:
        return kOli;
    case Sensor::EtmPlus:
        return kEtmPlus;
    case Sensor::Tm:
        return kTm;
    case Sensor::Sentinel2:
        return kSentinel2;
    case Sensor::Unknown:
        break;
    }
    return {};
}

const SensorBand *findSensorBand(Sensor sensor, QStringView number)
{
    const std::span<const SensorBand> bands = sensorBands(sensor);
    const auto at = std::find_if(bands.begin(), bands.end(), [number](const SensorBand &band) {
        return number == QLatin1String(band.number);
    });
    return at == bands.end() ? nullptr : &*at;
}

QString roleBandNumber(Sensor sensor, BandRole role)
{
    if (role == BandRole::None)
        return {};
    for (const SensorBand &band : sensorBands(sensor))
        if (band.role == role && !band.standIn)
            return QLatin1String(band.number);
    return {};
}
