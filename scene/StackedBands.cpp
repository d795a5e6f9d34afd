#include "StackedBands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <vector>

namespace
{

// The sets GIS exports hold: a Landsat product's reflective bands, with or
// without TM's thermal band or OLI's coastal band, and Sentinel-2's bands
// brought to one grid, all of them, those of L2A (no cirrus band) or those of
// 10 and 20 m. Each set is the bands of the sensor's table it keeps, in the
// table's order.
bool composes(const SensorBand &band)
{
    return band.forComposites;
}
bool every(const SensorBand &)
{
    return true;
}
bool composesButCoastal(const SensorBand &band)
{
    return band.forComposites && band.kind != BandKind::Coastal;
}
bool composesAt20mOrFiner(const SensorBand &band)
{
    return band.forComposites && band.metres <= 20;
}

struct BandSet {
    Sensor sensor;
    const char *source;
    bool (*keeps)(const SensorBand &);
};

// For each count, the likelier order first.
constexpr BandSet kSets[] = {
    {Sensor::Tm, QT_TRANSLATE_NOOP("StackedBands", "TM/ETM+ 1–5 y 7"), composes},
    {Sensor::Oli, QT_TRANSLATE_NOOP("StackedBands", "OLI 2–7"), composesButCoastal},
    {Sensor::Oli, QT_TRANSLATE_NOOP("StackedBands", "OLI 1–7"), composes},
    {Sensor::Tm, QT_TRANSLATE_NOOP("StackedBands", "TM/ETM+ 1–7, con la banda térmica"), every},
    {Sensor::Sentinel2, QT_TRANSLATE_NOOP("StackedBands", "Sentinel-2 2–8, 8A, 11 y 12"),
     composesAt20mOrFiner},
    {Sensor::Sentinel2, QT_TRANSLATE_NOOP("StackedBands", "Sentinel-2 1–8, 8A, 9, 11 y 12"),
     composes},
    {Sensor::Sentinel2, QT_TRANSLATE_NOOP("StackedBands", "Sentinel-2 1–8, 8A y 9–12"), every},
};

// The orders, their numbers the table's own strings, made once.
const std::vector<StackOrder> &allOrders()
{
    static const auto numbers = [] {
        std::array<std::vector<const char *>, std::size(kSets)> sets;
        for (std::size_t set = 0; set < sets.size(); ++set)
            for (const SensorBand &band : sensorBands(kSets[set].sensor))
                if (kSets[set].keeps(band))
                    sets[set].push_back(band.number);
        return sets;
    }();
    static const auto orders = [] {
        std::vector<StackOrder> made;
        for (std::size_t set = 0; set < numbers.size(); ++set)
            made.push_back({kSets[set].sensor, kSets[set].source, numbers[set]});
        return made;
    }();
    return orders;
}

} // namespace

QString StackOrder::description() const
{
    return QCoreApplication::translate("StackedBands", source);
}

QList<StackOrder> stackOrders(int count, const QString &path)
{
    QList<StackOrder> orders;
    for (const StackOrder &order : allOrders())
        if (int(order.numbers.size()) == count)
            orders << order;
    // TM's orders serve ETM+.
    const Sensor named = sensorFamily(sensorOfFileName(path));
    std::stable_partition(orders.begin(), orders.end(),
                          [named](const StackOrder &order) { return order.sensor == named; });
    return orders;
}

SceneRequest stackedRequest(const QString &path, const StackOrder &order)
{
    SceneRequest request;
    request.sensor = order.sensor == Sensor::Tm && sensorOfFileName(path) == Sensor::EtmPlus
                         ? Sensor::EtmPlus
                         : order.sensor;
    request.name = QFileInfo(path).fileName();
    for (int sample = 0; sample < int(order.numbers.size()); ++sample) {
        const QString number = QLatin1String(order.numbers[std::size_t(sample)]);
        const SensorBand *band = findSensorBand(request.sensor, number);
        if (!band || !band->forComposites)
            continue;
        // A stand-in's own band is in every set proposed.
        request.bands.push_back({.path = path,
                                 .sample = sample,
                                 .number = number,
                                 .role = band->standIn ? BandRole::None : band->role});
    }
    return request;
}
