#pragma once

#include "constants.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Marbellan {

class RandomSource;

template<typename T>
using Plane = std::array<std::array<T, BoardRows>, BoardCols>; // [col][row]

struct Board
{
    Plane<std::int8_t> Color; // 0..2, or EmptyMark
    Plane<int> Phase;         // 0 <= Phase, or EmptyMark

    bool isEmptyAt(int col, int row) const { return Phase[col][row] == EmptyMark; }
    int tileCount() const;

    friend bool operator==(const Board &, const Board &) = default;
};

struct CellPos
{
    int col = 0;
    int row = 0;

    friend bool operator==(const CellPos &, const CellPos &) = default;
};

enum class MoveOutcome { Continue, NoMoreMoves, Cleared };

struct MoveResult
{
    bool Applied = false;
    std::vector<CellPos> ChangedCells; // column-major order
    MoveOutcome Outcome = MoveOutcome::Continue;
};

enum class Search { Fresh, Continuing };

// The whole state of one game, as the game session owns it for the life of the process.
struct GameState
{
    Marbellan::Board Board{};
    Plane<std::uint8_t> GroupMask{};
    int GroupSize = 0;
    int GameScore = 0;
    float PhaseCount = 0.0f;
    std::uint32_t EmptyCellColor = 0; // red in the low byte, then green, then blue
    int MouseCol = 0;
    int MouseRow = 0;
    int TrackedCol = 0;
    int TrackedRow = 0;
    bool HintHold = false;
    int TickInterval = FirstInterval;

    void ResetBoard();
    void NewBoard(RandomSource &random);
    // Precondition: (col, row) holds a tile.
    void FindGroup(int col, int row, Search continuing);
    MoveResult ResolveMove();
    void ShowHint();

    friend bool operator==(const GameState &, const GameState &) = default;
};

// What a move that removes groupSize >= 2 tiles scores, before the bonus for a
// cleared board. Every text that tells a player what a move scores uses it.
constexpr int PointsFor(int groupSize)
{
    return (groupSize - 2) * (groupSize - 2);
}

// How many columns close up when the marked group goes: the columns it empties
// that have a column of tiles standing somewhere to their right.
int ColumnsClosingUp(const GameState &state);

// The size of the group that cell's tile, on board, belongs to; 0 for an empty cell.
int GroupSizeAt(const Board &board, CellPos cell);

// Animation interval in ms for a group of groupSize >= 1 tiles.
int TickIntervalFor(int groupSize);

} // namespace Marbellan
