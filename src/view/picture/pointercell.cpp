#include "pointercell.h"

#include <cmath>
#include <limits>

namespace Marbellan {

static int boardIndex(double pixel)
{
    // Halves round to even, then the division truncates toward zero, so up to
    // 39 pixels before the board still count as its first column or row.
    const double rounded = std::nearbyint(pixel);
    if (!(std::abs(rounded) < 1e9))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded) / CellSize;
}

CellPos CellAtPixel(double x, double y)
{
    return {boardIndex(x), boardIndex(y)};
}

} // namespace Marbellan
