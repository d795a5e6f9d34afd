#include "BoxBands.h"

#include <algorithm>

void BoxBands::setOffered(Sensor sensor, std::vector<OfferedBand> offered)
{
    m_sensor = sensor;
    m_offered = std::move(offered);
    m_coming.clear();
    // Padded entries have an empty number and no role, so lessonNumbers() can return empty strings
    // for them.
    while (m_offered.size() < 3) // three boxes, whatever a scene lacks
        m_offered.push_back({});
    // The lesson: the band of each role; a box whose role no band plays
    // takes the next band in the order the lesson fills boxes.
    std::vector<LessonCandidate> candidates;
    for (const OfferedBand &band : m_offered)
        candidates.push_back({band.number, band.role});
    m_lesson = lessonBoxes(sensor, candidates);
    m_missingLesson = missingLessonNumbers(sensor, candidates);
    reset();
}

std::vector<int> BoxBands::inBandOrder() const
{
    std::vector<int> indices(m_offered.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = int(i);
    // Example: with a table "1", "2", "3" and offered "3", "X", "1", the ranks are 2, 4 and 0,
    // giving the order 2, 0, 1.
    std::stable_sort(indices.begin(), indices.end(),
                     [this](int a, int b) { return rank(a) < rank(b); });
    return indices;
}

QStringList BoxBands::numbersInBandOrder() const
{
    QStringList numbers;
    for (const int index : inBandOrder())
        numbers << m_offered[std::size_t(index)].number;
    return numbers;
}

void BoxBands::addOffered(const OfferedBand &band)
{
    m_coming.removeAll(band.number);
    // A band whose number is already offered is not added twice, but it still stops counting as
    // coming.
    if (!findOffered(band.number))
        m_offered.push_back(band);
}

std::array<QString, 3> BoxBands::lessonNumbers() const
{
    return {m_offered[std::size_t(m_lesson[0])].number, m_offered[std::size_t(m_lesson[1])].number,
            m_offered[std::size_t(m_lesson[2])].number};
}

std::array<QString, 3> BoxBands::lessonRoleNumbers() const
{
    std::array<QString, 3> numbers = lessonNumbers();
    for (BandRole role : kRoles) {
        const auto played = std::find_if(m_offered.begin(), m_offered.end(),
                                         [role](const OfferedBand &b) { return b.role == role; });
        // A role that no offered band plays still gets the number the sensor gives that role, so
        // the result has an entry for each role.
        numbers[std::size_t(role)] =
            played != m_offered.end() ? played->number : roleBandNumber(m_sensor, role);
    }
    return numbers;
}

void BoxBands::reset()
{
    m_held = m_lesson;
}

bool BoxBands::isLesson() const
{
    return m_held == m_lesson;
}

bool BoxBands::holdsLessonBands() const
{
    // Unlike isLesson(), this ignores which box holds which band.
    return std::all_of(m_lesson.begin(), m_lesson.end(), [this](int index) {
        return std::find(m_held.begin(), m_held.end(), index) != m_held.end();
    });
}

bool BoxBands::put(int box, int offeredIndex)
{
    if (box < 0 || box > 2 || offeredIndex < 0 || offeredIndex >= int(m_offered.size()) ||
        m_held[std::size_t(box)] == offeredIndex)
        return false;
    // Example: with held {0, 1, 2}, put(0, 2) gives box 2 the band box 0 had, leaving {2, 1, 0}.
    const auto other = std::find(m_held.begin(), m_held.end(), offeredIndex);
    if (other != m_held.end())
        *other = m_held[std::size_t(box)];
    m_held[std::size_t(box)] = offeredIndex;
    return true;
}

bool BoxBands::putAscending(const BandTriple &bands)
{
    if (!missing(bands).isEmpty())
        return false;
    // Because missing() is empty, each find() here returns a value.
    std::array<int, 3> indices{*find(bands.red), *find(bands.green), *find(bands.blue)};
    std::sort(indices.begin(), indices.end(), [this](int a, int b) { return rank(a) < rank(b); });
    // A triple that names one band twice, such as red and green both "4", resolves to the same
    // index twice, and those copies sit side by side after sorting.
    if (indices[0] == indices[1] || indices[1] == indices[2])
        return false; // a triple names each band once
    m_held = indices;
    return true;
}

QStringList BoxBands::available() const
{
    // Padded entries with empty numbers are left out.
    QStringList numbers = m_coming;
    for (const OfferedBand &band : m_offered)
        if (!band.number.isEmpty())
            numbers << band.number;
    return numbers;
}

std::optional<int> BoxBands::find(const QString &number) const
{
    if (const std::optional<int> own = findOffered(number))
        return own;
    const QString standIn = availableBand(m_sensor, number, available());
    return standIn == number ? std::nullopt : findOffered(standIn);
}

std::optional<int> BoxBands::findOffered(const QString &number) const
{
    if (number.isEmpty())
        return std::nullopt;
    for (std::size_t i = 0; i < m_offered.size(); ++i)
        if (m_offered[i].number.compare(number, Qt::CaseInsensitive) == 0)
            return int(i);
    return std::nullopt;
}

std::optional<int> BoxBands::boxHolding(const QString &number) const
{
    const std::optional<int> index = find(number);
    if (!index)
        return std::nullopt;
    for (int box = 0; box < 3; ++box)
        if (held(box) == *index)
            return box;
    return std::nullopt;
}

std::optional<int> BoxBands::boxOfRole(BandRole role) const
{
    // A padded box has role None, so it never matches, and asking for None always returns nullopt.
    for (int box = 0; box < 3; ++box)
        if (role != BandRole::None && m_offered[std::size_t(held(box))].role == role)
            return box;
    return std::nullopt;
}

QStringList BoxBands::missing(const BandTriple &bands) const
{
    QStringList lacking;
    for (const QString &number : {bands.red, bands.green, bands.blue})
        if (!find(number) && !lacking.contains(number))
            lacking << number;
    return lacking;
}

int BoxBands::rank(int offeredIndex) const
{
    const std::span<const SensorBand> table = sensorBands(m_sensor);
    const QString &number = m_offered[std::size_t(offeredIndex)].number;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (number.compare(QLatin1String(table[i].number), Qt::CaseInsensitive) == 0)
            return int(i);
    // Bands missing from the sensor's table rank after all the bands in it, in the order they were
    // offered.
    return int(table.size()) + offeredIndex;
}
