#include "StackedBands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace
{

// The sets GIS exports hold: a Landsat product's reflective bands, with or
// without TM's thermal band or OLI's coastal band, and Sentinel-2's bands
// brought to one grid, all of them or those of 10 and 20 m.
constexpr const char *kTmReflective[] = {"1", "2", "3", "4", "5", "7"};
constexpr const char *kTmAll[] = {"1", "2", "3", "4", "5", "6", "7"};
constexpr const char *kOliFrom2[] = {"2", "3", "4", "5", "6", "7"};
constexpr const char *kOliFrom1[] = {"1", "2", "3", "4", "5", "6", "7"};
constexpr const char *kMsiFine[] = {"2", "3", "4", "5", "6", "7", "8", "8A", "11", "12"};
constexpr const char *kMsiL2a[] = {"1", "2", "3", "4", "5", "6", "7", "8", "8A", "9", "11", "12"};
constexpr const char *kMsiL1c[] = {"1", "2",  "3", "4",  "5",  "6", "7",
                                   "8", "8A", "9", "10", "11", "12"};

// For each count, the likelier order first.
const StackOrder kOrders[] = {
    {Sensor::Tm, QT_TRANSLATE_NOOP("StackedBands", "TM/ETM+ 1–5 y 7"), kTmReflective},
    {Sensor::Oli, QT_TRANSLATE_NOOP("StackedBands", "OLI 2–7"), kOliFrom2},
    {Sensor::Oli, QT_TRANSLATE_NOOP("StackedBands", "OLI 1–7"), kOliFrom1},
    {Sensor::Tm, QT_TRANSLATE_NOOP("StackedBands", "TM/ETM+ 1–7, con la banda térmica"), kTmAll},
    {Sensor::Sentinel2, QT_TRANSLATE_NOOP("StackedBands", "Sentinel-2 2–8, 8A, 11 y 12"), kMsiFine},
    {Sensor::Sentinel2, QT_TRANSLATE_NOOP("StackedBands", "Sentinel-2 1–8, 8A, 9, 11 y 12"),
     kMsiL2a},
    {Sensor::Sentinel2, QT_TRANSLATE_NOOP("StackedBands", "Sentinel-2 1–8, 8A y 9–12"), kMsiL1c},
};

// The table's sensor for the one a name tells: TM's orders serve ETM+.
Sensor family(Sensor sensor)
{
    return sensor == Sensor::EtmPlus ? Sensor::Tm : sensor;
}

} // namespace

QString StackOrder::description() const
{
    return QCoreApplication::translate("StackedBands", source);
}

QList<StackOrder> stackOrders(int count, const QString &path)
{
    QList<StackOrder> orders;
    for (const StackOrder &order : kOrders)
        if (int(order.numbers.size()) == count)
            orders << order;
    const Sensor named = family(sensorOfFileName(path));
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
