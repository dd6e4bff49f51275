/*
 * Checks a move from outside by working out its result a second time, with plain scans, and
 * comparing. randomDeal supplies a state, removableTiles the positions worth playing, and
 * moveFault judges the states before and after the move. The state before must still hold the
 * marked group, since its GroupMask and GroupSize say what should have gone. The fault functions
 * return an empty string when all is well, otherwise words for the first fault found.
 */
#include "moveinvariants.h"

#include "seededrandom.h"

#include <algorithm>
#include <utility>

namespace Marbellan::Testing {

namespace {

using Tile = std::pair<int, int>; // colour, phase
using Column = std::vector<Tile>; // bottom tile first

bool isTile(const Board &board, int col, int row)
{
    return board.Phase[col][row] != EmptyMark;
}

// Sorting forgets positions, so two boards with the same tiles in different places compare equal.
std::vector<Tile> sortedTiles(const Board &board)
{
    std::vector<Tile> tiles;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (isTile(board, col, row))
                tiles.emplace_back(board.Color[col][row], board.Phase[col][row]);
        }
    }
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

// The tile columns left to right, with the marked tiles taken out when a mask is given.
std::vector<Column> tileColumns(const Board &board, const Plane<std::uint8_t> *removed)
{
    std::vector<Column> columns;
    for (int col = 0; col < BoardCols; ++col) {
        Column column;
        // Read from the bottom and without gaps, a column looks the same before and after its
        // tiles fall. With tiles in rows 7, 8 and 9 and row 8 marked, the list is the tiles of
        // rows 9 and 7, which is what rows 9 and 8 must hold after the move.
        for (int row = BoardRows - 1; row >= 0; --row) {
            if (isTile(board, col, row) && !(removed && (*removed)[col][row] == 1))
                column.emplace_back(board.Color[col][row], board.Phase[col][row]);
        }
        // Dropping empty columns likewise makes the list independent of columns closing up to the
        // left.
        if (!column.empty())
            columns.push_back(column);
    }
    return columns;
}

MoveOutcome outcomeByScan(const Board &board)
{
    bool anyTile = false;
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            if (!isTile(board, col, row))
                continue;
            anyTile = true;
            const int colour = board.Color[col][row];
            // Looking right and down is enough: each adjacent pair is met from its left or upper
            // tile.
            if (col + 1 < BoardCols && isTile(board, col + 1, row)
                && board.Color[col + 1][row] == colour)
                return MoveOutcome::Continue;
            if (row + 1 < BoardRows && isTile(board, col, row + 1)
                && board.Color[col][row + 1] == colour)
                return MoveOutcome::Continue;
        }
    }
    return anyTile ? MoveOutcome::NoMoreMoves : MoveOutcome::Cleared;
}

// Compares colours alone, so a position that gets another tile of the same colour is not listed,
// even if the phase differs. The order is column by column, top to bottom.
std::vector<CellPos> colourChanges(const Board &before, const Board &after)
{
    std::vector<CellPos> cells;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (before.Color[col][row] != after.Color[col][row])
                cells.push_back({col, row});
        }
    }
    return cells;
}

std::vector<Tile> markedTiles(const GameState &state)
{
    std::vector<Tile> tiles;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (state.GroupMask[col][row] == 1)
                tiles.emplace_back(state.Board.Color[col][row], state.Board.Phase[col][row]);
        }
    }
    return tiles;
}

QString tilesFault(const GameState &before, const GameState &after)
{
    const std::vector<Tile> removed = markedTiles(before);
    const int size = before.GroupSize;
    if (static_cast<int>(removed.size()) != size)
        return QStringLiteral("GroupSize %1 but %2 flags").arg(size).arg(removed.size());
    // A flag on an empty position shows up here as a tile with phase EmptyMark.
    for (const Tile &tile : removed) {
        if (tile.first != removed.front().first || tile.second == EmptyMark)
            return QStringLiteral("the marked group is not one colour of tiles");
    }
    // Takes out one copy for each removed tile, so duplicates are counted properly. The search
    // always finds its tile, because the checks above let through only real tiles read from this
    // same board.
    std::vector<Tile> expected = sortedTiles(before.Board);
    for (const Tile &tile : removed)
        expected.erase(std::lower_bound(expected.begin(), expected.end(), tile));
    if (sortedTiles(after.Board) != expected)
        return QStringLiteral("remaining tiles are not the old ones less the group");
    // The sorted comparison would miss tiles that swapped places; this one also fixes their column
    // and their order within it.
    if (tileColumns(after.Board, nullptr) != tileColumns(before.Board, &before.GroupMask))
        return QStringLiteral("tiles left their columns or changed order");
    return {};
}

QString fieldsFault(const GameState &before, const GameState &after, MoveOutcome outcome)
{
    const int size = before.GroupSize;
    // A group of 2 scores 0 and a group of 5 scores 3 * 3 = 9; clearing the board adds ClearBonus
    // on top.
    const int points = (size - 2) * (size - 2) + (outcome == MoveOutcome::Cleared ? ClearBonus : 0);
    if (after.GameScore - before.GameScore != points)
        return QStringLiteral("score grew by %1, not %2")
            .arg(after.GameScore - before.GameScore)
            .arg(points);
    if (after.GroupSize != 0 || after.TrackedCol != -1 || after.TrackedRow != -1)
        return QStringLiteral("group or tracked position not reset");
    // The flags of the removed group are expected to stay in GroupMask although GroupSize goes
    // back to 0.
    if (after.GroupMask != before.GroupMask || after.HintHold != before.HintHold
        || after.TickInterval != before.TickInterval || after.PhaseCount != before.PhaseCount
        || after.MouseCol != before.MouseCol || after.MouseRow != before.MouseRow
        || after.EmptyCellColor != before.EmptyCellColor)
        return QStringLiteral("a field the move does not own changed");
    return {};
}

} // namespace

// Holds for a board at rest: both planes agree on which positions are empty, tiles rest on the
// bottom or on other tiles, and the tile columns stand together at the left.
QString shapeFault(const Board &board)
{
    bool emptyColumnSeen = false;
    for (int col = 0; col < BoardCols; ++col) {
        bool tileSeen = false;
        for (int row = 0; row < BoardRows; ++row) {
            const int colour = board.Color[col][row];
            const int phase = board.Phase[col][row];
            if ((colour == EmptyMark) != (phase == EmptyMark))
                return QStringLiteral("Color and Phase disagree at (%1, %2)").arg(col).arg(row);
            if (phase == EmptyMark) {
                // Rows run from top to bottom, so an empty position after a tile lies beneath it.
                if (tileSeen)
                    return QStringLiteral("gap under a tile at (%1, %2)").arg(col).arg(row);
                continue;
            }
            if (colour < 0 || colour >= ColorCount || phase < 0)
                return QStringLiteral("bad tile at (%1, %2)").arg(col).arg(row);
            tileSeen = true;
        }
        if (tileSeen && emptyColumnSeen)
            return QStringLiteral("tile column %1 right of an empty column").arg(col);
        // Remembered for the columns further right, none of which may then hold a tile.
        emptyColumnSeen = emptyColumnSeen || !tileSeen;
    }
    return {};
}

// The seed also picks the variant: 100 gives one colour, as the test for 50 comes first, 8 gives
// two, and 7 keeps them all. Seeds divisible by 3 get a fractional PhaseCount.
GameState randomDeal(SeededRandom &random, std::uint64_t seed)
{
    GameState state;
    state.ResetBoard();
    state.PhaseCount = seed % 3 == 0 ? 7.5f : 8.0f;
    state.NewBoard(random);
    // Fewer colours make large groups and cleared boards common.
    const int colours = seed % 50 == 0 ? 1 : seed % 4 == 0 ? 2 : ColorCount;
    for (auto &column : state.Board.Color) {
        for (auto &colour : column)
            colour = static_cast<std::int8_t>(colour % colours);
    }
    return state;
}

std::vector<CellPos> removableTiles(const GameState &state)
{
    // FindGroup writes its result into the state it is called on, so the search runs on a copy.
    GameState probe = state;
    Plane<std::uint8_t> seen{};
    std::vector<CellPos> tiles;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (seen[col][row] == 1 || !isTile(state.Board, col, row))
                continue;
            probe.FindGroup(col, row, Search::Fresh);
            for (int c = 0; c < BoardCols; ++c) {
                for (int r = 0; r < BoardRows; ++r) {
                    if (probe.GroupMask[c][r] == 0)
                        continue;
                    // Marked for groups below MinGroupSize too, so no group is searched or listed
                    // twice. The result therefore runs group by group, not in board order.
                    seen[c][r] = 1;
                    if (probe.GroupSize >= MinGroupSize)
                        tiles.push_back({c, r});
                }
            }
        }
    }
    return tiles;
}

QString moveFault(const GameState &before, const GameState &after, const MoveResult &result)
{
    if (!result.Applied)
        return QStringLiteral("a group of %1 was not removed").arg(before.GroupSize);
    // The checks run in this order and stop at the first fault, so a later message means that the
    // earlier checks passed.
    QString fault = tilesFault(before, after);
    if (fault.isEmpty())
        fault = shapeFault(after.Board);
    if (fault.isEmpty())
        fault = fieldsFault(before, after, result.Outcome);
    // The lists are compared in order, so ChangedCells must also run column by column, top to
    // bottom.
    if (fault.isEmpty() && result.ChangedCells != colourChanges(before.Board, after.Board))
        fault = QStringLiteral("ChangedCells is not the set of recoloured positions");
    if (fault.isEmpty() && result.Outcome != outcomeByScan(after.Board))
        fault = QStringLiteral("outcome disagrees with a scan for adjacent pairs");
    return fault;
}

} // namespace Marbellan::Testing
