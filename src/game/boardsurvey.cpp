/*
 * Reads a board without changing it: where a jump lands, which groups can be removed, how a line
 * divides into runs of colour, and what is left. Jumps walk cell by cell from a start until a tile
 * or colour stops them or the board ends. Groups come from a search run on a private copy, while
 * runs and tallies are built in one pass over the cells.
 */
#include "boardsurvey.h"

#include <algorithm>

namespace Marbellan {

namespace {

bool onBoard(CellPos cell)
{
    return cell.col >= 0 && cell.col < BoardCols && cell.row >= 0 && cell.row < BoardRows;
}

int colorAt(const Board &board, CellPos cell)
{
    // Emptiness is asked of the board first, so an empty cell gives EmptyMark whatever Color holds
    // there.
    return board.isEmptyAt(cell.col, cell.row) ? EmptyMark : board.Color[cell.col][cell.row];
}

// The first tile met walking from cell by (dCol, dRow), cell itself included;
// nothing when the walk leaves the board.
std::optional<CellPos> firstTile(const Board &board, CellPos cell, int dCol, int dRow)
{
    for (; onBoard(cell); cell.col += dCol, cell.row += dRow) {
        if (!board.isEmptyAt(cell.col, cell.row))
            return cell;
    }
    return std::nullopt;
}

// From an empty cell own is EmptyMark, so the first tile of whatever colour ends the walk. In a
// row 0 0 -1 2, going right from column 0 passes the second 0 and the gap and lands on column 3.
std::optional<CellPos> nextColor(const Board &board, CellPos from, int dCol, int dRow)
{
    const int own = colorAt(board, from);
    for (CellPos cell{from.col + dCol, from.row + dRow}; onBoard(cell); cell.col += dCol, cell.row += dRow) {
        const int color = colorAt(board, cell);
        if (color != EmptyMark && color != own)
            return cell;
    }
    return std::nullopt;
}

std::optional<CellPos> landing(const Board &board, CellPos from, Jump jump)
{
    switch (jump) {
    case Jump::RowStart:
        return firstTile(board, {0, from.row}, 1, 0).value_or(CellPos{0, from.row});
    case Jump::RowEnd:
        return firstTile(board, {BoardCols - 1, from.row}, -1, 0).value_or(CellPos{BoardCols - 1, from.row});
    case Jump::ColumnTop:
        return firstTile(board, {from.col, 0}, 0, 1).value_or(CellPos{from.col, 0});
    case Jump::ColumnBottom:
        // Tiles fall: the bottom row holds a column's last tile, if it has one.
        return CellPos{from.col, BoardRows - 1};
    case Jump::ColorLeft: return nextColor(board, from, -1, 0);
    case Jump::ColorRight: return nextColor(board, from, 1, 0);
    case Jump::ColorUp: return nextColor(board, from, 0, -1);
    case Jump::ColorDown: return nextColor(board, from, 0, 1);
    }
    return std::nullopt;
}

void addTo(std::vector<Run> &runs, int color)
{
    // Only the last run can grow, so cells must come in line order: 1 1 -1 2 gives two of 1, one
    // empty, one of 2.
    if (!runs.empty() && runs.back().color == color)
        ++runs.back().count;
    else
        runs.push_back({color, 1});
}

} // namespace

std::optional<CellPos> JumpTarget(const Board &board, CellPos from, Jump jump)
{
    const std::optional<CellPos> target = landing(board, from, jump);
    // An empty target never equals from, so it falls through and is returned as nothing.
    if (target == from)
        return std::nullopt;
    return target;
}

std::vector<GroupSpot> GroupsBySize(const Board &board)
{
    std::vector<GroupSpot> groups;
    Plane<std::uint8_t> seen{};
    // The search writes its mask and size into a GameState, so a local one keeps the caller's
    // current group untouched.
    GameState probe;
    probe.Board = board;
    // Reading order, so a group's first cell is where it is first met.
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            if (seen[col][row] || board.isEmptyAt(col, row))
                continue;
            probe.FindGroup(col, row, Search::Fresh);
            for (int c = 0; c < BoardCols; ++c) {
                // Gathered with OR, since the next search rewrites the mask while earlier groups
                // must stay marked; otherwise a group would be listed again from its other tiles.
                for (int r = 0; r < BoardRows; ++r)
                    seen[c][r] |= probe.GroupMask[c][r] == 1 && !board.isEmptyAt(c, r);
            }
            if (probe.GroupSize >= MinGroupSize)
                groups.push_back({probe.GroupSize, {col, row}});
        }
    }
    // Stable: equal sizes keep their reading order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const GroupSpot &a, const GroupSpot &b) { return a.size > b.size; });
    return groups;
}

std::vector<Run> RowRuns(const Board &board, int row)
{
    std::vector<Run> runs;
    for (int col = 0; col < BoardCols; ++col)
        addTo(runs, colorAt(board, {col, row}));
    return runs;
}

std::vector<Run> ColumnRuns(const Board &board, int col)
{
    std::vector<Run> runs;
    for (int row = 0; row < BoardRows; ++row)
        addTo(runs, colorAt(board, {col, row}));
    return runs;
}

std::vector<RowOfRuns> BoardRuns(const Board &board)
{
    std::vector<RowOfRuns> rows;
    for (int row = 0; row < BoardRows; ++row) {
        std::vector<Run> runs = RowRuns(board, row);
        // An empty row is a single run of EmptyMark and is dropped; a row filled with one colour
        // is also a single run but stays. With BoardCols above zero there is a first run to look
        // at.
        if (runs.size() > 1 || runs.front().color != EmptyMark)
            rows.push_back({row, std::move(runs)});
    }
    return rows;
}

Tally TallyOf(const Board &board)
{
    Tally tally;
    for (int col = 0; col < BoardCols; ++col) {
        bool standing = false;
        for (int row = 0; row < BoardRows; ++row) {
            const int color = colorAt(board, {col, row});
            if (color == EmptyMark)
                continue;
            standing = true;
            ++tally.tilesLeft;
            // A colour outside the range has no slot in tiles, yet still counts towards tilesLeft
            // and its column.
            if (color >= 0 && color < ColorCount)
                ++tally.tiles[std::size_t(color)];
        }
        tally.columns += standing ? 1 : 0;
    }
    return tally;
}

} // namespace Marbellan
