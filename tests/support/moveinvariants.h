#pragma once

#include "gamestate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Marbellan::Testing {

class SeededRandom;

// A dealt board; how many colours and phases it uses differs from one number to the next.
GameState randomDeal(SeededRandom &random, std::uint64_t seed);

// Every tile whose group a click would remove.
std::vector<CellPos> removableTiles(const GameState &state);

// What is wrong with the board's shape (tiles fallen, columns closed up, Color
// and Phase empty together); empty when nothing.
QString shapeFault(const Board &board);

// What a move got wrong, judged by its effects alone; empty when nothing.
QString moveFault(const GameState &before, const GameState &after, const MoveResult &result);

} // namespace Marbellan::Testing
