#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

// The rules of band composition, apart from the widgets. Bands are indexed
// 0, 1, 2 for bands 3, 4, 5; guns are red, green and blue. A 3 x 3 grid
// holds one flag per gun and band: grid[gunIndex(gun)][band].
using GunGrid = std::array<std::array<bool, 3>, 3>;

enum class Gun { Red, Green, Blue };

constexpr std::array<Gun, 3> kGuns{Gun::Red, Gun::Green, Gun::Blue};

constexpr std::size_t gunIndex(Gun gun)
{
    return static_cast<std::size_t>(gun);
}

// A complete assignment: the band index on the red, green and blue gun.
struct Assignment {
    int redBand, greenBand, blueBand;

    constexpr int bandOn(Gun gun) const
    {
        return gun == Gun::Red ? redBand : gun == Gun::Green ? greenBand : blueBand;
    }
};

// 100 x (band on red) + 10 x (band on green) + (band on blue), with band
// numbers 3, 4 and 5.
constexpr int compositeCode(const Assignment &a)
{
    return 100 * (3 + a.redBand) + 10 * (3 + a.greenBand) + (3 + a.blueBand);
}

// The assignment a composite code names: its digits are the band numbers on
// red, green and blue.
constexpr Assignment assignmentOfCode(int code)
{
    return {code / 100 - 3, code / 10 % 10 - 3, code % 10 - 3};
}

// The gun that carries a band, in an assignment.
constexpr Gun gunCarrying(const Assignment &a, int band)
{
    return a.redBand == band ? Gun::Red : a.greenBand == band ? Gun::Green : Gun::Blue;
}

// The six one-to-one assignments. Their order is that of the completeness
// test, which is also the order of their codes.
constexpr std::array<Assignment, 6> kAssignments{{
    {0, 1, 2},
    {0, 2, 1},
    {1, 0, 2},
    {1, 2, 0},
    {2, 0, 1},
    {2, 1, 0},
}};

// Two orders of the same six composites, by code: the order in which their
// pictures are shown or hidden, and the order in which the assignment on the
// buttons is recognised.
constexpr std::array<int, 6> kCompositeCodes{345, 354, 435, 453, 534, 543};
constexpr std::array<int, 6> kRecognitionOrder{345, 354, 435, 534, 543, 453};

namespace composite_detail
{
// Whether `codes` names each assignment of kAssignments exactly once.
constexpr bool namesEveryAssignmentOnce(const std::array<int, 6> &codes)
{
    return std::all_of(kAssignments.begin(), kAssignments.end(), [&](const Assignment &a) {
        return std::count(codes.begin(), codes.end(), compositeCode(a)) == 1;
    });
}

constexpr bool inTableOrder(const std::array<int, 6> &codes)
{
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != compositeCode(kAssignments[i]))
            return false;
    }
    return true;
}
} // namespace composite_detail

static_assert(composite_detail::namesEveryAssignmentOnce(kCompositeCodes));
static_assert(composite_detail::inTableOrder(kCompositeCodes));
static_assert(composite_detail::namesEveryAssignmentOnce(kRecognitionOrder));

// Whether the grid holds the three flags of an assignment.
constexpr bool holds(const GunGrid &grid, const Assignment &a)
{
    return grid[gunIndex(Gun::Red)][a.redBand] && grid[gunIndex(Gun::Green)][a.greenBand] &&
           grid[gunIndex(Gun::Blue)][a.blueBand];
}

// Whether the selected buttons form one of the six assignments.
constexpr bool isComplete(const GunGrid &selected)
{
    return std::any_of(kAssignments.begin(), kAssignments.end(),
                       [&](const Assignment &a) { return holds(selected, a); });
}

// The code of the first assignment in recognition order whose three buttons
// are all still enabled; none if no assignment is.
constexpr std::optional<int> recogniseComposite(const GunGrid &enabled)
{
    for (int code : kRecognitionOrder) {
        if (holds(enabled, assignmentOfCode(code)))
            return code;
    }
    return std::nullopt;
}
