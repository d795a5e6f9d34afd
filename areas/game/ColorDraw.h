#pragma once

#include <cstdint>
#include <random>

// The game's source of random numbers: reseeded at every draw, then asked
// for successive values uniform in [0, 1).
class UnitRandom
{
public:
    virtual ~UnitRandom() = default;
    virtual void reseedFromClock() = 0;
    virtual float next() = 0;
};

// Reseeds from a nanosecond clock mixed with a count of reseeds, so two
// presses in the same clock tick still draw different colours.
class ClockSeededRandom : public UnitRandom
{
public:
    void reseedFromClock() override;
    float next() override;

    // The seeding and stepping without the clock, for reproducible tests.
    void seed(std::uint64_t clockReading, std::uint64_t reseedCount);

private:
    std::mt19937 m_engine;
    std::uint64_t m_reseeds = 0;
};

// A component 0..255 from u in [0, 1): floor(u * 256), never 256.
int componentFromUnit(float u);
