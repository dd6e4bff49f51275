#pragma once

#include "gamestate.h"

namespace Marbellan {

// What a removal did.
struct Removal
{
    int tiles = 0;
    int columnsClosed = 0;
    int tilesLeft = 0;
    MoveOutcome outcome = MoveOutcome::Continue;
    // The score after the move.
    int score = 0;

    friend bool operator==(const Removal &, const Removal &) = default;
};

// Why a click or Space removed nothing: the current group holds no tile (the
// pointer or the key cursor is on an empty cell), or a single one.
enum class Refusal { NoTile, SingleTile };

} // namespace Marbellan
