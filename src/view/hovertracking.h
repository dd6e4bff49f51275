#pragma once

#include <functional>

namespace Marbellan {

struct GameState;

using DrawCellFunction = std::function<void(int phase, int color, int col, int row)>;

enum class IntervalChange { Unchanged, Changed };

// The pointer moved to (x, y) in surface pixels. Changed means a fresh group was
// marked and the animation timer must take the new TickInterval.
IntervalChange HoverRule(GameState &state, double x, double y);

// One animation step of the current group, each stepped tile redrawn through drawCell.
void AnimationTick(GameState &state, const DrawCellFunction &drawCell);

} // namespace Marbellan
