#pragma once

namespace Marbellan {

// The deal's only source of chance, passed in so that tests can script a board.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void reseed() = 0;
    // 0 <= result < 1
    virtual double draw() = 0;
};

} // namespace Marbellan
