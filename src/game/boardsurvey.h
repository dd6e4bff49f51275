#pragma once

#include "gamestate.h"

#include <array>
#include <optional>
#include <vector>

namespace Marbellan {

// Where a key that jumps takes the key cursor, along the cursor's row or column.
enum class Jump {
    // The first and the last tile of the row; on a row with no tile, its ends.
    RowStart,
    RowEnd,
    // The top tile of the column (its top on a column with no tile), and the bottom row.
    ColumnTop,
    ColumnBottom,
    // The next tile, empty cells skipped, whose colour is not the cell's own.
    ColorLeft,
    ColorRight,
    ColorUp,
    ColorDown,
};

// Where jump from cell lands; nothing when it would not move, at an edge or
// with no other colour ahead.
std::optional<CellPos> JumpTarget(const Board &board, CellPos from, Jump jump);

// Tab and Shift+Tab: through the groups from the largest, or from the smallest.
enum class GroupOrder { Next, Previous };

// A group of at least MinGroupSize tiles: its size and its first cell in
// reading order (top row first, then from the left).
struct GroupSpot
{
    int size = 0;
    CellPos first;

    friend bool operator==(const GroupSpot &, const GroupSpot &) = default;
};

// Every group that can be removed, largest first; of equal sizes the one whose
// first cell comes first in reading order.
std::vector<GroupSpot> GroupsBySize(const Board &board);

// What the keys that read the board read: the key cursor's row or column, the
// summary, the whole board as rows, the groups, or what removing the current
// group would do.
enum class BoardReading { Row, Column, Summary, Board, Groups, Removal };

// A stretch of cells of one colour (or EmptyMark) side by side.
struct Run
{
    int color = EmptyMark;
    int count = 0;

    friend bool operator==(const Run &, const Run &) = default;
};

// The row from the left and the column from the top, as runs.
std::vector<Run> RowRuns(const Board &board, int row);
std::vector<Run> ColumnRuns(const Board &board, int col);

// A row (index from 0) that holds a tile, as runs.
struct RowOfRuns
{
    int row = 0;
    std::vector<Run> runs;

    friend bool operator==(const RowOfRuns &, const RowOfRuns &) = default;
};

// The rows from the top, those without a tile left out.
std::vector<RowOfRuns> BoardRuns(const Board &board);

// What is left on the board.
struct Tally
{
    std::array<int, ColorCount> tiles{};
    int columns = 0;
    int tilesLeft = 0;

    friend bool operator==(const Tally &, const Tally &) = default;
};

Tally TallyOf(const Board &board);

} // namespace Marbellan
