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

// The keyboard's boards.

// Settled tiles: a group of four 0s under a single 1 in columns 7 and 8, a pair
// of 1s in column 11 so that removing the four leaves a move, single tiles in
// the corners of the bottom rows, everything above empty. The first move closes
// the empty columns: the tiles then stand in columns 0 to 4.
inline const QStringList KeysBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    ".......1.......",
    "0......00..1...",
    "1......002.1..2",
};

// The largest group, three 0s in an L, has two tiles four steps from the
// middle cell (7, 5): (6, 8) and (7, 9). A single 1 in the corner.
inline const QStringList EquallyNearBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "......0........",
    "1.....00.......",
};

// Boards of the accessibility tests.

// A pair before a single tile: removing the pair leaves one tile and closes two columns.
inline const QStringList PairBeforeASingleBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "001............",
};

// Boards of the rules' tests: columns of several colours, settled, at the left.
inline const QStringList MixedBoard = {
    "...............",
    "...............",
    "...............",
    "0..............",
    "01.............",
    "0221...........",
    "12210..........",
    "11200..........",
    "01020..........",
    "00011..........",
};

} // namespace Marbellan::Testing
