#pragma once

#include "boardupdate.h"

#include <optional>

namespace Marbellan {

enum class CursorStep { Left, Right, Up, Down };

// The cell the keyboard points at. It follows the pointer, so the two never
// disagree, and it is shown only once a key has moved it.
class KeyCursor
{
public:
    static constexpr CellPos StartCell{7, 5};

    // The pointer moved to board position (col, row), which may lie off the board.
    void followPointer(int col, int row);
    // An arrow key. A hidden cursor first appears where it is (the pointer's last
    // cell, or StartCell); a shown one moves a cell, stopping at the edges. True
    // when the cursor appeared or moved, false when an edge stopped it.
    bool step(CursorStep direction);

    // The cursor goes straight to cell, which lies on the board, and is shown.
    void moveTo(CellPos cell)
    {
        m_cell = cell;
        m_shown = true;
    }

    std::optional<CellPos> cell() const { return m_cell; }
    bool isShown() const { return m_shown; }

private:
    std::optional<CellPos> m_cell;
    bool m_shown = false;
};

// Of the tiles of group, which has one, the nearest to from (fewest steps); of
// equal ones the first in column-major order.
CellPos NearestMarkedCell(const GroupMarks &group, CellPos from);

} // namespace Marbellan
