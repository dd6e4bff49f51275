#pragma once

#include "gamestate.h"

#include <functional>

namespace Marbellan {

using DrawCellFunction = std::function<void(int phase, int color, int col, int row)>;

enum class IntervalChange { Unchanged, Changed };

// The pointer moved over cell, on the board or off it. Changed means a fresh
// group was marked and the animation timer must take the new TickInterval.
IntervalChange HoverRule(GameState &state, CellPos cell);

// One animation step of the current group, each stepped tile redrawn through drawCell.
void AnimationTick(GameState &state, const DrawCellFunction &drawCell);

} // namespace Marbellan
