#pragma once

#include <array>
#include <optional>

// The rules of band composition, apart from the widgets. Bands are indexed
// 0, 1, 2 for bands 3, 4, 5; guns are 0 red, 1 green, 2 blue. A 3 x 3 grid
// holds one flag per gun and band: grid[gun][band].
using GunGrid = std::array<std::array<bool, 3>, 3>;

enum Gun { Red = 0, Green = 1, Blue = 2 };

// A complete assignment: the band index on the red, green and blue gun.
struct Assignment {
    int redBand, greenBand, blueBand;
};

// 100 x (band on red) + 10 x (band on green) + (band on blue), with band
// numbers 3, 4, 5: 345, 354, 435, 453, 534 or 543.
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
    return a.redBand == band ? Red : a.greenBand == band ? Green : Blue;
}

// The six assignments in the order the completeness test takes them.
constexpr std::array<Assignment, 6> kCompletenessOrder{{
    {0, 1, 2},
    {0, 2, 1},
    {1, 0, 2},
    {1, 2, 0},
    {2, 0, 1},
    {2, 1, 0},
}};

// Whether the selected buttons form one of the six permutations.
constexpr bool isComplete(const GunGrid &selected)
{
    for (const Assignment &a : kCompletenessOrder) {
        if (selected[Red][a.redBand] && selected[Green][a.greenBand] && selected[Blue][a.blueBand])
            return true;
    }
    return false;
}

// The six assignments in the order the composite is recognised, each as the
// gun of band 3, 4 and 5.
constexpr std::array<std::array<Gun, 3>, 6> kRecognitionOrder{{
    {Red, Green, Blue}, // 345
    {Red, Blue, Green}, // 354
    {Green, Red, Blue}, // 435
    {Green, Blue, Red}, // 534
    {Blue, Green, Red}, // 543
    {Blue, Red, Green}, // 453
}};

constexpr Assignment assignmentOf(const std::array<Gun, 3> &gunOfBand)
{
    Assignment a{0, 0, 0};
    for (int band = 0; band < 3; ++band) {
        if (gunOfBand[band] == Red)
            a.redBand = band;
        else if (gunOfBand[band] == Green)
            a.greenBand = band;
        else
            a.blueBand = band;
    }
    return a;
}

// The code of the first assignment in recognition order whose three buttons
// are all still enabled; none if no assignment is.
constexpr std::optional<int> recogniseComposite(const GunGrid &enabled)
{
    for (const auto &gunOfBand : kRecognitionOrder) {
        if (enabled[gunOfBand[0]][0] && enabled[gunOfBand[1]][1] && enabled[gunOfBand[2]][2])
            return compositeCode(assignmentOf(gunOfBand));
    }
    return std::nullopt;
}

// The six codes in the order their pictures are shown or hidden.
constexpr std::array<int, 6> kCompositeCodes{345, 354, 435, 453, 534, 543};
