#pragma once

#include "scene/BandRecipes.h"
#include "scene/LessonBands.h"
#include "scene/SensorBands.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// A band a scene offers the three boxes of the composition area.
struct OfferedBand {
    QString number; // as the sensor writes it ("4", "8A"); for the captions and the menu
    BandRole role = BandRole::None;
};

// Which of a scene's bands each of the three boxes holds. The boxes start
// with the lesson's bands (red, near infrared, short-wave infrared, in that
// order), others in place of those the scene lacks (see LessonBands.h), and
// always hold three different bands. The composites stay keyed by
// the boxes: box i plays "band 3 + i" in a composite's code. No widgets.
class BoxBands
{
public:
    // The scene's bands, in the order its sensor numbers them; the boxes go
    // back to the lesson.
    void setOffered(Sensor sensor, std::vector<OfferedBand> offered);
    const std::vector<OfferedBand> &offered() const { return m_offered; }
    Sensor sensor() const { return m_sensor; }
    // The offered bands' indices in the order the sensor numbers them.
    std::vector<int> inBandOrder() const;
    // Their numbers in that order.
    QStringList numbersInBandOrder() const;

    // Bands of the scene still being read, by number: offered once read.
    void setComing(QStringList numbers) { m_coming = std::move(numbers); }
    const QStringList &coming() const { return m_coming; }
    // A band read after the others: offered from now on, at the end, so that
    // what the boxes hold stays where it is; no longer coming.
    void addOffered(const OfferedBand &band);
    // A band that will not come after all.
    void dropComing(const QString &number) { m_coming.removeAll(number); }

    // The offered band box 0, 1 or 2 holds, by its index in offered().
    int held(int box) const { return m_held[std::size_t(box)]; }
    const QString &number(int box) const { return m_offered[std::size_t(held(box))].number; }
    std::array<QString, 3> numbers() const { return {number(0), number(1), number(2)}; }

    // The numbers of the bands the boxes start with, by box.
    std::array<QString, 3> lessonNumbers() const;
    // The numbers of the lesson's own three bands, by role, those the scene
    // lacks as the sensor numbers them: "4", "8", "11".
    std::array<QString, 3> lessonRoleNumbers() const;
    // The lesson's bands the scene lacks ("11"); empty where it has all three.
    const QStringList &missingLesson() const { return m_missingLesson; }
    // The boxes back to the lesson's bands.
    void reset();
    // Whether each box holds its lesson band.
    bool isLesson() const;
    // Whether the boxes hold the lesson's three bands, in any order.
    bool holdsLessonBands() const;

    // Puts an offered band in a box; where another box holds it, the two swap.
    // False, and nothing changes, for an index out of range or the band the box
    // already holds.
    bool put(int box, int offeredIndex);
    // Puts three bands in the boxes in ascending band order. False, and nothing
    // changes, where the scene lacks one of them (see missing()).
    bool putAscending(const BandTriple &bands);

    // The numbers of the bands the scene has or is still reading.
    QStringList available() const;

    // The offered band with this number (letters in either case), if any;
    // where the scene neither has nor reads it, the offered band that stands
    // in for it (B8A for B08), so that recipes and indices take it.
    std::optional<int> find(const QString &number) const;
    // The box that holds the band with this number, if any.
    std::optional<int> boxHolding(const QString &number) const;
    // The box that holds the band playing a role, if any.
    std::optional<int> boxOfRole(BandRole role) const;
    // The numbers of a triple's bands the scene lacks, in the triple's order.
    QStringList missing(const BandTriple &bands) const;

private:
    // The offered band with exactly this number (letters in either case).
    std::optional<int> findOffered(const QString &number) const;
    // Where a band comes in ascending order: its place in the sensor's table,
    // else in the offered list.
    int rank(int offeredIndex) const;

    Sensor m_sensor = Sensor::Unknown;
    std::vector<OfferedBand> m_offered{{}, {}, {}};
    std::array<int, 3> m_lesson{0, 1, 2};
    std::array<int, 3> m_held{0, 1, 2};
    QStringList m_missingLesson;
    QStringList m_coming;
};
