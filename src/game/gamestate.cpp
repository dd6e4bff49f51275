/*
 * Marks groups of touching tiles of one colour, removes them and closes the gaps. FindGroup leaves
 * a group in GroupMask and GroupSize; ResolveMove then scores that mark, drops the tiles above it
 * and shifts columns left over empty ones. A GroupSize of 0 means no group is current, even though
 * the mask may still hold old flags. Row 0 is the top, so tiles fall towards higher rows.
 */
#include "gamestate.h"

#include "randomsource.h"

#include <cmath>

namespace Marbellan {

// Both planes must be marked: isEmptyAt reads Phase, while the neighbour tests compare Color
// alone.
static void emptyPosition(Board &board, int col, int row)
{
    board.Color[col][row] = EmptyMark;
    board.Phase[col][row] = EmptyMark;
}

static void moveTile(Board &board, int toCol, int toRow, int fromCol, int fromRow)
{
    board.Color[toCol][toRow] = board.Color[fromCol][fromRow];
    board.Phase[toCol][toRow] = board.Phase[fromCol][fromRow];
}

static bool columnIsEmpty(const Board &board, int col)
{
    for (int row = 0; row < BoardRows; ++row) {
        if (!board.isEmptyAt(col, row))
            return false;
    }
    return true;
}

static bool hasAdjacentPair(const Board &board)
{
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (board.isEmptyAt(col, row))
                continue;
            const auto c = board.Color[col][row];
            if ((col > 0 && board.Color[col - 1][row] == c)
                || (col < BoardCols - 1 && board.Color[col + 1][row] == c)
                || (row > 0 && board.Color[col][row - 1] == c)
                || (row < BoardRows - 1 && board.Color[col][row + 1] == c))
                return true;
        }
    }
    return false;
}

static bool hasAnyTile(const Board &board)
{
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (!board.isEmptyAt(col, row))
                return true;
        }
    }
    return false;
}

int TickIntervalFor(int groupSize)
{
    // The + 1 keeps the divisor above zero for a single tile: ln 2 is about 0.69, where ln 1 would
    // be 0.
    return static_cast<int>(std::nearbyint(IntervalNumerator / std::log(groupSize + 1.0)));
}

void GameState::ResetBoard()
{
    for (auto &column : GroupMask)
        column.fill(0);
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            emptyPosition(Board, col, row);
    }
}

void GameState::NewBoard(RandomSource &random)
{
    random.reseed();
    // The colour draw comes before the phase draw at every position.
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            // A draw stays below 1, so the result stays below ColorCount: with three colours, 0.5
            // gives floor(1.5) = 1.
            Board.Color[col][row] = static_cast<std::int8_t>(std::floor(ColorCount * random.draw()));
            Board.Phase[col][row] = static_cast<int>(std::floor(random.draw() * PhaseCount));
        }
    }
    GameScore = 0;
}

void GameState::FindGroup(int col, int row, Search continuing)
{
    if (continuing == Search::Fresh) {
        for (auto &column : GroupMask)
            column.fill(0);
        GroupSize = 0;
    }
    // Stops the recursion from turning back on itself and from counting a tile twice.
    if (GroupMask[col][row] == 1)
        return;
    GroupMask[col][row] = 1;
    ++GroupSize;

    const auto c = Board.Color[col][row];
    if (col > 0 && Board.Color[col - 1][row] == c)
        FindGroup(col - 1, row, Search::Continuing);
    if (col < BoardCols - 1 && Board.Color[col + 1][row] == c)
        FindGroup(col + 1, row, Search::Continuing);
    if (row > 0 && Board.Color[col][row - 1] == c)
        FindGroup(col, row - 1, Search::Continuing);
    if (row < BoardRows - 1 && Board.Color[col][row + 1] == c)
        FindGroup(col, row + 1, Search::Continuing);
}

static void removeMarkedTiles(Board &board, const Plane<std::uint8_t> &mask)
{
    // Rows from the top down: a removal shifts only the positions above it, so each
    // flag tested later still sees the tile it marked.
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            if (mask[col][row] != 1)
                continue;
            // Copies from the bottom up so that no tile is overwritten before it is read. With
            // rows 3 and 5 marked, the first shift moves rows 0 to 2 down and leaves row 5 in
            // place.
            for (int k = row; k >= 1; --k)
                moveTile(board, col, k, col, k - 1);
            emptyPosition(board, col, 0);
        }
    }
}

// Each pass closes the leftmost empty column and starts over, because the column shifted into the
// gap may be empty too. Tile columns at 0 and 3 go to 0 and 2, then to 0 and 1; further passes
// only shift empty columns.
static void closeEmptyColumns(Board &board)
{
    for (int pass = 0; pass < BoardCols; ++pass) {
        for (int c = 0; c < BoardCols - 1; ++c) {
            if (!columnIsEmpty(board, c))
                continue;
            for (int k = c; k < BoardCols - 1; ++k) {
                for (int row = 0; row < BoardRows; ++row)
                    moveTile(board, k, row, k + 1, row);
            }
            for (int row = 0; row < BoardRows; ++row)
                emptyPosition(board, BoardCols - 1, row);
            break;
        }
    }
}

int Board::tileCount() const
{
    int tiles = 0;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            tiles += isEmptyAt(col, row) ? 0 : 1;
    }
    return tiles;
}

int GroupSizeAt(const Board &board, CellPos cell)
{
    if (board.isEmptyAt(cell.col, cell.row))
        return 0;
    GameState probe;
    probe.Board = board;
    probe.FindGroup(cell.col, cell.row, Search::Fresh);
    return probe.GroupSize;
}

int ColumnsClosingUp(const GameState &state)
{
    int emptied = 0;
    int closing = 0;
    for (int col = 0; col < BoardCols; ++col) {
        // Tiles rest on the bottom row, so an empty bottom cell means an empty column.
        if (state.Board.isEmptyAt(col, BoardRows - 1))
            continue;
        bool allMarked = true;
        for (int row = 0; row < BoardRows && allMarked; ++row)
            allMarked = state.Board.isEmptyAt(col, row) || state.GroupMask[col][row] == 1;
        // An emptied column counts only once a surviving column turns up to its right. The columns
        // marked, surviving, marked give closing = 1, although emptied ends at 2.
        if (allMarked)
            ++emptied;
        else
            closing = emptied;
    }
    return closing;
}

MoveResult GameState::ResolveMove()
{
    MoveResult result;
    if (GroupSize < MinGroupSize)
        return result;

    GameScore += PointsFor(GroupSize);
    GroupSize = 0;
    // Cells are compared by colour, with EmptyMark counting as one: a vacated cell is listed, but
    // a cell that receives a tile of its former colour is not.
    const auto colorsBefore = Board.Color;

    removeMarkedTiles(Board, GroupMask);
    closeEmptyColumns(Board);

    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (Board.Color[col][row] != colorsBefore[col][row])
                result.ChangedCells.push_back({col, row});
        }
    }
    // No cell on the board matches -1, so a hover over the same cell counts as a move there.
    TrackedCol = -1;
    TrackedRow = -1;

    if (hasAdjacentPair(Board)) {
        result.Outcome = MoveOutcome::Continue;
    } else if (hasAnyTile(Board)) {
        result.Outcome = MoveOutcome::NoMoreMoves;
    } else {
        GameScore += ClearBonus;
        result.Outcome = MoveOutcome::Cleared;
    }
    result.Applied = true;
    return result;
}

void GameState::ShowHint()
{
    int best = 0;
    int bestCol = 0;
    int bestRow = 0;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (Board.isEmptyAt(col, row))
                continue;
            FindGroup(col, row, Search::Fresh);
            // Strictly greater: of equal groups the first in column-major order wins.
            if (GroupSize > best) {
                best = GroupSize;
                bestCol = col;
                bestRow = row;
            }
        }
    }
    if (Board.isEmptyAt(bestCol, bestRow))
        return;
    // The scan left the mark on the last tile's group, so the winner has to be searched again.
    FindGroup(bestCol, bestRow, Search::Fresh);
    TrackedCol = bestCol;
    TrackedRow = bestRow;
    TickInterval = TickIntervalFor(GroupSize);
    // HoverRule spends this on its next call for a cell on the board, which leaves the hint's mark
    // in place.
    HintHold = true;
}

} // namespace Marbellan
