#pragma once

#include "gamestate.h"

namespace Marbellan {

// The board position under (x, y) in surface pixels, as the hover rule takes
// it: off the board too, where the column or row is out of range.
CellPos CellAtPixel(double x, double y);

} // namespace Marbellan
