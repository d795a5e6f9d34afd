#include "LessonBands.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace
{

// The green, blue and SWIR 2 bands of each sensor, which fill the boxes after
// the lesson's three.
struct FillBands {
    const char *green, *blue, *swir2;
};

FillBands fillBands(Sensor sensor)
{
    switch (sensor) {
    case Sensor::Oli:
        return {"3", "2", "7"};
    case Sensor::EtmPlus:
    case Sensor::Tm:
        return {"2", "1", "7"};
    case Sensor::Sentinel2:
        return {"3", "2", "12"};
    case Sensor::Unknown:
        break;
    }
    return {"", "", ""};
}

constexpr int kNamedKinds = 6;

} // namespace

int lessonRank(Sensor sensor, const LessonCandidate &band)
{
    if (band.role != BandRole::None)
        return int(band.role);
    const FillBands fill = fillBands(sensor);
    const std::array<const char *, 3> after{fill.green, fill.blue, fill.swir2};
    for (std::size_t i = 0; i < after.size(); ++i)
        if (!band.number.isEmpty() && band.number == QLatin1String(after[i]))
            return int(kRoles.size() + i);
    const std::span<const SensorBand> table = sensorBands(sensor);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (band.number.compare(QLatin1String(table[i].number), Qt::CaseInsensitive) == 0)
            return kNamedKinds + int(i);
    return kNamedKinds + int(table.size());
}

std::array<int, 3> lessonBoxes(Sensor sensor, std::span<const LessonCandidate> bands)
{
    std::array<int, 3> boxes{-1, -1, -1};
    std::vector<int> left;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandRole role = bands[i].role;
        if (role != BandRole::None && boxes[std::size_t(role)] < 0)
            boxes[std::size_t(role)] = int(i);
        else
            left.push_back(int(i));
    }
    // A second band of a role ranks as a band of none.
    const auto rank = [&](int i) {
        const LessonCandidate &band = bands[std::size_t(i)];
        const bool played = band.role != BandRole::None && boxes[std::size_t(band.role)] != i;
        return lessonRank(sensor, played ? LessonCandidate{band.number, BandRole::None} : band);
    };
    std::stable_sort(left.begin(), left.end(), [&](int a, int b) { return rank(a) < rank(b); });
    auto next = left.begin();
    for (int &box : boxes)
        if (box < 0 && next != left.end())
            box = *next++;
    return boxes;
}

QStringList missingLessonNumbers(Sensor sensor, std::span<const LessonCandidate> bands)
{
    QStringList missing;
    for (BandRole role : kRoles) {
        const bool played =
            std::any_of(bands.begin(), bands.end(),
                        [role](const LessonCandidate &b) { return b.role == role; });
        const QString number = roleBandNumber(sensor, role);
        if (!played && !number.isEmpty())
            missing << number;
    }
    return missing;
}
