#pragma once

#include "gamestate.h"

#include <vector>

namespace Marbellan {

enum class IntervalChange { Unchanged, Changed };

// The pointer or the key cursor came to cell, on the board or off it. Changed
// means a fresh group was marked and the animation timer must take the new
// TickInterval.
IntervalChange HoverRule(GameState &state, CellPos cell);

// One animation step of the current group; stepped is left holding the tiles it
// stepped, in column-major order, so the caller can keep one list for every tick.
void AnimationTick(GameState &state, std::vector<CellPos> &stepped);

} // namespace Marbellan
