#pragma once

// Boards the window tests deal, each written once, in BoardFromText's text.
#include <QStringList>

namespace Marbellan::Testing {

// A group of three 0s, a single 1 above it, a single 2 beside it and a 0 after
// that, in the bottom rows.
inline const QStringList TwoGroupsBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "1..............",
    "00020..........",
};

// One pair left: removing it clears the board.
inline const QStringList LastPairBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "00.............",
};

// Three 0s for 1 point, leaving a 1 alone: no more moves.
inline const QStringList LastThreeBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "0001...........",
};

// A pair of 0s over two single tiles: removing the pair ends the game.
inline const QStringList PairOverSinglesBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "00.............",
    "12.............",
};

// Rings of one colour inside each other: the ring under (2, 2) is a group of more
// than twenty tiles with holes.
inline const QStringList RingsBoard = {
    "000000000000000",
    "011111111111110",
    "012222222222210",
    "012000000000210",
    "012011111110210",
    "012012222210210",
    "012012000210210",
    "012012012210210",
    "012012012222210",
    "012012011111110",
};

} // namespace Marbellan::Testing
