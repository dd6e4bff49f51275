#include "clockrandom.h"

#include <chrono>

namespace Marbellan {

void ClockRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_engine.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double ClockRandom::draw()
{
    // The top 53 bits give a real strictly below 1, which uniform_real_distribution
    // does not promise.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace Marbellan
