#pragma once

#include "randomsource.h"

#include <cstdint>
#include <random>

namespace Marbellan::Testing {

// A repeatable source: the same seed gives the same draws on every platform.
// Re-seeding keeps the sequence going, so consecutive deals differ but stay replayable.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}

    void reseed() override {}
    // 53 random bits scaled into [0, 1); never 1.
    double draw() override { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

    // 0 <= result < bound
    int below(int bound) { return static_cast<int>(draw() * bound); }

private:
    std::mt19937_64 m_engine;
};

} // namespace Marbellan::Testing
