#pragma once

#include <cstdint>

namespace Marbellan {

constexpr int BoardCols = 15;
constexpr int BoardRows = 10;
constexpr int CellSize = 40;
constexpr int ColorCount = 3;
constexpr int MinGroupSize = 2;
constexpr int ClearBonus = 1000;

// Value of both Color and Phase at a position without a tile.
constexpr int EmptyMark = -1;

constexpr double IntervalNumerator = 50.0;
constexpr int FirstInterval = 20;

} // namespace Marbellan
