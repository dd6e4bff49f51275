#pragma once

#include "randomsource.h"

#include <random>

namespace Marbellan {

// The real deal's source: re-seeded from the time of day.
class ClockRandom : public RandomSource
{
public:
    void reseed() override;
    double draw() override;

private:
    std::mt19937_64 m_engine;
};

} // namespace Marbellan
