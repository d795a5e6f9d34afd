#include "ColorDraw.h"

#include <algorithm>
#include <chrono>
#include <cmath>

void ClockSeededRandom::reseedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    seed(static_cast<std::uint64_t>(nanoseconds), ++m_reseeds);
}

void ClockSeededRandom::seed(std::uint64_t clockReading, std::uint64_t reseedCount)
{
    std::seed_seq sequence{
        static_cast<std::uint32_t>(clockReading), static_cast<std::uint32_t>(clockReading >> 32),
        static_cast<std::uint32_t>(reseedCount), static_cast<std::uint32_t>(reseedCount >> 32)};
    m_engine.seed(sequence);
}

float ClockSeededRandom::next()
{
    // 24 random bits give every float of the form k / 2^24 exactly, so the
    // result is always below 1 (a float distribution can round up to 1.0).
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

int componentFromUnit(float u)
{
    const int component = static_cast<int>(std::floor(u * 256.0f));
    return std::clamp(component, 0, 255);
}
