/*
 * Decides which group is current as the pointer moves, and animates it. HoverRule marks a group
 * and sets its interval; AnimationTick then steps the phases of the marked tiles for as long as
 * GroupSize is not 0.
 */
#include "grouptracking.h"

#include <limits>

namespace Marbellan {

IntervalChange HoverRule(GameState &state, CellPos cell)
{
    state.MouseCol = cell.col;
    state.MouseRow = cell.row;
    if (state.MouseCol < 0 || state.MouseCol > BoardCols - 1 || state.MouseRow < 0
        || state.MouseRow > BoardRows - 1)
        return IntervalChange::Unchanged;

    IntervalChange change = IntervalChange::Unchanged;
    if (!state.HintHold
        && (state.TrackedCol != state.MouseCol || state.TrackedRow != state.MouseRow)) {
        if (!state.Board.isEmptyAt(state.MouseCol, state.MouseRow)) {
            state.FindGroup(state.MouseCol, state.MouseRow, Search::Fresh);
            state.TickInterval = TickIntervalFor(state.GroupSize);
            change = IntervalChange::Changed;
        } else {
            // AnimationTick tests the size before the mask, so the old flags can stay.
            state.GroupSize = 0;
        }
    }
    // A hint outlasts one call on the board: that cell becomes tracked without being marked, and
    // only a move to another cell marks a group.
    state.HintHold = false;
    state.TrackedCol = state.MouseCol;
    state.TrackedRow = state.MouseRow;
    return change;
}

void AnimationTick(GameState &state, std::vector<CellPos> &stepped)
{
    stepped.clear();
    if (state.GroupSize == 0)
        return;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (state.GroupMask[col][row] != 1)
                continue;
            int &phase = state.Board.Phase[col][row];
            // With a fractional PhaseCount the phase never wraps; it restarts only
            // where a whole number would overflow.
            phase = phase == std::numeric_limits<int>::max() ? 0 : phase + 1;
            // With a PhaseCount of 8, phase 7 becomes 8 and so returns to 0.
            if (static_cast<float>(phase) == state.PhaseCount)
                phase = 0;
            stepped.push_back({col, row});
        }
    }
}

} // namespace Marbellan
