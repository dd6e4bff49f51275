/*
 * Moves the keyboard's cell by pointer or arrow, and finds the marked tile nearest to a given
 * cell.
 */
#include "keycursor.h"

#include <algorithm>
#include <cstdlib>

namespace Marbellan {

void KeyCursor::followPointer(int col, int row)
{
    m_shown = false;
    // Off the board the last cell stays, and the next arrow shows the cursor there.
    if (col >= 0 && col < BoardCols && row >= 0 && row < BoardRows)
        m_cell = CellPos{col, row};
}

bool KeyCursor::step(CursorStep direction)
{
    if (!m_shown) {
        m_shown = true;
        if (!m_cell)
            m_cell = StartCell;
        return true;
    }
    // A shown cursor has a cell, since step and moveTo set one when showing it.
    CellPos next = *m_cell;
    switch (direction) {
    case CursorStep::Left: next.col = std::max(next.col - 1, 0); break;
    case CursorStep::Right: next.col = std::min(next.col + 1, BoardCols - 1); break;
    case CursorStep::Up: next.row = std::max(next.row - 1, 0); break;
    case CursorStep::Down: next.row = std::min(next.row + 1, BoardRows - 1); break;
    }
    if (next == *m_cell)
        return false;
    m_cell = next;
    return true;
}

CellPos NearestMarkedCell(const GroupMarks &group, CellPos from)
{
    CellPos best = from;
    // Beyond the longest distance on the board, so the first marked tile replaces it.
    int bestSteps = BoardCols + BoardRows;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (!group.contains({col, row}))
                continue;
            const int steps = std::abs(col - from.col) + std::abs(row - from.row);
            // Strictly less, so a tie keeps the tile found first.
            if (steps < bestSteps) {
                best = CellPos{col, row};
                bestSteps = steps;
            }
        }
    }
    return best;
}

} // namespace Marbellan
