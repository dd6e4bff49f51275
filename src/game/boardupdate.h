#pragma once

#include "gamestate.h"

#include <array>
#include <optional>
#include <span>

namespace Marbellan {

// What one cell shows: the tile of color in phase, or nothing (phase EmptyMark),
// in which case the cell is filled with fill (red in the low byte, then green,
// then blue).
struct CellLook
{
    CellPos cell;
    int color = EmptyMark;
    int phase = EmptyMark;
    std::uint32_t fill = 0;

    bool isEmpty() const { return phase == EmptyMark; }
    friend bool operator==(const CellLook &, const CellLook &) = default;
};

// What changed in the cells an update lists: only their pictures (an animation
// phase), or their tiles.
enum class CellChange { Picture, Tile };

// The current group as it is shown: its tiles flagged, all clear while there is none.
struct GroupMarks
{
    Plane<std::uint8_t> mask{};
    int size = 0;

    bool contains(CellPos cell) const { return mask[cell.col][cell.row] == 1; }
    friend bool operator==(const GroupMarks &, const GroupMarks &) = default;
};

// What every answer of the game session changes on the board as it is shown.
struct BoardUpdate
{
    // The cells whose look changed, in the order the rules list them; they are
    // held in place, so a tick of the animation allocates nothing.
    std::array<CellLook, BoardCols * BoardRows> changed{};
    int changedCount = 0;
    CellChange change = CellChange::Picture;
    // The current group; none while its size is 0.
    GroupMarks group;
    // The key cursor has come to a group (or a single tile) not told since it
    // last came there, so its group sentence is worth saying again.
    bool groupNews = false;
    // The animation timer's interval, when a fresh group search has just set it.
    std::optional<int> interval;

    std::span<const CellLook> cells() const { return {changed.data(), std::size_t(changedCount)}; }
};

} // namespace Marbellan
