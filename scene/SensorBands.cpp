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
struct BandNames {
    BandKind kind;
    const char *name;
    const char *word;
};
constexpr BandNames kCoastal{BandKind::Coastal,
                             QT_TRANSLATE_NOOP("SensorBands", "Costero y aerosoles"),
                             QT_TRANSLATE_NOOP("SensorBands", "costera")};
constexpr BandNames kBlue{BandKind::Blue, QT_TRANSLATE_NOOP("SensorBands", "Azul"),
                          QT_TRANSLATE_NOOP("SensorBands", "azul")};
constexpr BandNames kGreen{BandKind::Green, QT_TRANSLATE_NOOP("SensorBands", "Verde"),
                           QT_TRANSLATE_NOOP("SensorBands", "verde")};
constexpr BandNames kRed{BandKind::Red, QT_TRANSLATE_NOOP("SensorBands", "Rojo"),
                         QT_TRANSLATE_NOOP("SensorBands", "roja")};
constexpr BandNames kRedEdge1{BandKind::RedEdge, QT_TRANSLATE_NOOP("SensorBands", "Borde rojo 1"),
                              QT_TRANSLATE_NOOP("SensorBands", "borde r.")};
constexpr BandNames kRedEdge2{BandKind::RedEdge, QT_TRANSLATE_NOOP("SensorBands", "Borde rojo 2"),
                              QT_TRANSLATE_NOOP("SensorBands", "borde r.")};
constexpr BandNames kRedEdge3{BandKind::RedEdge, QT_TRANSLATE_NOOP("SensorBands", "Borde rojo 3"),
                              QT_TRANSLATE_NOOP("SensorBands", "borde r.")};
constexpr BandNames kNir{BandKind::NearInfrared,
                         QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo cercano (IRC)"),
                         QT_TRANSLATE_NOOP("SensorBands", "IRC")};
constexpr BandNames kNarrowNir{
    BandKind::NarrowNearInfrared,
    QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo cercano estrecho (IRC)"),
    QT_TRANSLATE_NOOP("SensorBands", "IRC")};
constexpr BandNames kWaterVapour{BandKind::WaterVapour,
                                 QT_TRANSLATE_NOOP("SensorBands", "Vapor de agua"),
                                 QT_TRANSLATE_NOOP("SensorBands", "vapor")};
constexpr BandNames kCirrus{BandKind::Cirrus, QT_TRANSLATE_NOOP("SensorBands", "Cirros"),
                            QT_TRANSLATE_NOOP("SensorBands", "cirros")};
constexpr BandNames kSwir1{BandKind::ShortWaveInfrared1,
                           QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo de onda corta 1 (SWIR 1)"),
                           QT_TRANSLATE_NOOP("SensorBands", "SWIR 1")};
constexpr BandNames kSwir2{BandKind::ShortWaveInfrared2,
                           QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo de onda corta 2 (SWIR 2)"),
                           QT_TRANSLATE_NOOP("SensorBands", "SWIR 2")};
constexpr BandNames kThermal{BandKind::Thermal,
                             QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo térmico"),
                             QT_TRANSLATE_NOOP("SensorBands", "térmica")};
constexpr BandNames kThermal1{BandKind::Thermal,
                              QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo térmico 1"),
                              QT_TRANSLATE_NOOP("SensorBands", "térmica 1")};
constexpr BandNames kThermal2{BandKind::Thermal,
                              QT_TRANSLATE_NOOP("SensorBands", "Infrarrojo térmico 2"),
                              QT_TRANSLATE_NOOP("SensorBands", "térmica 2")};
constexpr BandNames kPanchromatic{BandKind::Panchromatic,
                                  QT_TRANSLATE_NOOP("SensorBands", "Pancromático"),
                                  QT_TRANSLATE_NOOP("SensorBands", "pancr.")};

// The red band's caption word again, for sentences: Brazilian Portuguese
// shortens the caption's to "verm." and writes it whole here. The other
// kinds an index names keep their caption's word whole in every language.
struct Disambiguated {
    const char *source;
    const char *comment;
};
constexpr Disambiguated kRedInSentence =
    QT_TRANSLATE_NOOP3("SensorBands", "roja", "the red band's word, whole, in a sentence");

// Each kind's first names, for the words of a kind wherever no band is known.
constexpr BandNames kNames[] = {kCoastal, kBlue,      kGreen,       kRed,    kRedEdge1,
                                kNir,     kNarrowNir, kWaterVapour, kCirrus, kSwir1,
                                kSwir2,   kThermal,   kPanchromatic};

// A band from the lower and upper edges its source gives, in micrometres.
constexpr SensorBand edges(const char *number, BandNames names, double lower, double upper,
                           int metres = 30)
{
    return {number, names.kind, names.name, names.word, (lower + upper) / 2, upper - lower, metres};
}

// With the band-average centre where the source gives one apart from the edges.
constexpr SensorBand centredAt(SensorBand band, double centre)
{
    band.centre = centre;
    return band;
}

// A band from its centre and width in nanometres.
constexpr SensorBand nanometres(const char *number, BandNames names, double centre, double width,
                                int metres)
{
    return {number, names.kind, names.name, names.word, centre / 1000, width / 1000, metres};
}

// Landsat 4 and 5 TM; USGS band designations. Pixel sizes as acquired (the
// products resample the thermal bands to 30 m).
constexpr SensorBand kTm[] = {
    edges("1", kBlue, 0.45, 0.52),  edges("2", kGreen, 0.52, 0.60),
    edges("3", kRed, 0.63, 0.69),   edges("4", kNir, 0.76, 0.90),
    edges("5", kSwir1, 1.55, 1.75), edges("6", kThermal, 10.40, 12.50, 120),
    edges("7", kSwir2, 2.08, 2.35),
};

// Landsat 7 ETM+; the USGS band designations as course pages reproduce them.
constexpr SensorBand kEtmPlus[] = {
    edges("1", kBlue, 0.450, 0.515),  edges("2", kGreen, 0.525, 0.605),
    edges("3", kRed, 0.630, 0.690),   edges("4", kNir, 0.775, 0.900),
    edges("5", kSwir1, 1.550, 1.750), edges("6", kThermal, 10.40, 12.50, 60),
    edges("7", kSwir2, 2.090, 2.350), edges("8", kPanchromatic, 0.52, 0.90, 15),
};

// Landsat 8 and 9 OLI and OLI-2, with the TIRS bands 10 and 11 that their
// Collection products carry; USGS band designations, and the Landsat 8
// band-average centres of bands 1 to 7.
constexpr SensorBand kOli[] = {
    centredAt(edges("1", kCoastal, 0.43, 0.45), 0.443),
    centredAt(edges("2", kBlue, 0.45, 0.51), 0.482),
    centredAt(edges("3", kGreen, 0.53, 0.59), 0.562),
    centredAt(edges("4", kRed, 0.64, 0.67), 0.655),
    centredAt(edges("5", kNir, 0.85, 0.88), 0.865),
    centredAt(edges("6", kSwir1, 1.57, 1.65), 1.610),
    centredAt(edges("7", kSwir2, 2.11, 2.29), 2.201),
    edges("8", kPanchromatic, 0.50, 0.68, 15),
    edges("9", kCirrus, 1.36, 1.38),
    edges("10", kThermal1, 10.60, 11.19, 100),
    edges("11", kThermal2, 11.50, 12.51, 100),
};

// Sentinel-2 MSI; ESA's nominal centres, widths and pixel sizes.
constexpr SensorBand kSentinel2[] = {
    nanometres("1", kCoastal, 443, 20, 60),    nanometres("2", kBlue, 490, 65, 10),
    nanometres("3", kGreen, 560, 35, 10),      nanometres("4", kRed, 665, 30, 10),
    nanometres("5", kRedEdge1, 705, 15, 20),   nanometres("6", kRedEdge2, 740, 15, 20),
    nanometres("7", kRedEdge3, 783, 20, 20),   nanometres("8", kNir, 842, 115, 10),
    nanometres("8A", kNarrowNir, 865, 20, 20), nanometres("9", kWaterVapour, 945, 20, 60),
    nanometres("10", kCirrus, 1375, 30, 60),   nanometres("11", kSwir1, 1610, 90, 20),
    nanometres("12", kSwir2, 2190, 180, 20),
};

bool sameNumber(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString SensorBand::displayName() const
{
    return QCoreApplication::translate("SensorBands", name);
}

QString SensorBand::captionWord() const
{
    return QCoreApplication::translate("SensorBands", word);
}

const char *captionWordSource(BandKind kind)
{
    for (const BandNames &names : kNames)
        if (names.kind == kind)
            return names.word;
    return "";
}

QString sentenceWord(BandKind kind)
{
    if (kind == BandKind::Red)
        return QCoreApplication::translate("SensorBands", kRedInSentence.source,
                                           kRedInSentence.comment);
    return QCoreApplication::translate("SensorBands", captionWordSource(kind));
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

Sensor sensorFamily(Sensor sensor)
{
    return sensor == Sensor::EtmPlus ? Sensor::Tm : sensor;
}

QStringList compositeBandNumbers(Sensor sensor)
{
    QStringList numbers;
    for (const SensorBand &band : sensorBands(sensor))
        if (band.forComposites)
            numbers << QLatin1String(band.number);
    return numbers;
}

int sensorBandIndex(Sensor sensor, QStringView number)
{
    const SensorBand *band = findSensorBand(sensor, number);
    return band ? int(band - sensorBands(sensor).data()) : -1;
}

const SensorBand *bandOfKind(Sensor sensor, BandKind kind)
{
    for (const SensorBand &band : sensorBands(sensor))
        if (band.kind == kind && band.forComposites)
            return &band;
    return kind == BandKind::NarrowNearInfrared ? bandOfKind(sensor, BandKind::NearInfrared)
                                                : nullptr;
}

const SensorBand *standInFor(Sensor sensor, QStringView number)
{
    const SensorBand *own = findSensorBand(sensor, number);
    if (!own || own->standIn || own->role == BandRole::None)
        return nullptr;
    for (const SensorBand &band : sensorBands(sensor))
        if (band.standIn && band.role == own->role)
            return &band;
    return nullptr;
}

QString availableBand(Sensor sensor, const QString &number, const QStringList &available)
{
    auto has = [&available](QStringView band) {
        return std::any_of(available.begin(), available.end(),
                           [band](const QString &a) { return sameNumber(a, band); });
    };
    if (has(number))
        return number;
    const SensorBand *standIn = standInFor(sensor, number);
    const QString standInNumber = standIn ? QLatin1String(standIn->number) : QString();
    return standIn && has(standInNumber) ? standInNumber : number;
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
