/*
 * Works out what a removal would bring by playing it on copies, so the given board or state stays
 * unchanged. LargestGroups measures each colour before and after; SurveyRemoval reports on one
 * marked move, while JoinOptions tries group after group to find those whose removal grows one
 * colour.
 */
#include "removalsurvey.h"

#include <algorithm>

namespace Marbellan {

std::array<int, ColorCount> LargestGroups(const Board &board)
{
    std::array<int, ColorCount> largest{};
    GameState probe;
    probe.Board = board;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            const int color = board.Color[col][row];
            // The range test guards the index into largest; a colour without tiles keeps its 0.
            if (board.isEmptyAt(col, row) || color < 0 || color >= ColorCount)
                continue;
            probe.FindGroup(col, row, Search::Fresh);
            int &best = largest[std::size_t(color)];
            best = std::max(best, probe.GroupSize);
        }
    }
    return largest;
}

RemovalSurvey SurveyRemoval(const GameState &state)
{
    RemovalSurvey survey;
    survey.tiles = state.GroupSize;
    survey.largestBefore = LargestGroups(state.Board);
    // The move itself, on a copy: the rules say once what a removal does.
    GameState after = state;
    const MoveResult result = after.ResolveMove();
    survey.points = after.GameScore - state.GameScore;
    survey.scoreAfter = after.GameScore;
    survey.outcome = result.Outcome;
    survey.largestAfter = LargestGroups(after.Board);
    return survey;
}

std::vector<JoinOption> JoinOptions(const Board &board, int color)
{
    std::vector<JoinOption> options;
    if (color < 0 || color >= ColorCount)
        return options;
    const int before = LargestGroups(board)[std::size_t(color)];
    GameState probe;
    probe.Board = board;
    for (const GroupSpot &group : GroupsBySize(board)) {
        if (board.Color[group.first.col][group.first.row] == color && group.size == before)
            continue;
        // Each trial needs its own copy, because ResolveMove rewrites the board it works on.
        GameState after = probe;
        after.FindGroup(group.first.col, group.first.row, Search::Fresh);
        // A group below MinGroupSize is refused here, so its board stays as it was and it never
        // becomes an option.
        after.ResolveMove();
        // With before at 4, a result of 4 is left out and a result of 6 is kept.
        if (const int grown = LargestGroups(after.Board)[std::size_t(color)]; grown > before)
            options.push_back({group, grown});
    }
    // Stable, so equal results keep GroupsBySize's order.
    std::stable_sort(options.begin(), options.end(),
                     [](const JoinOption &a, const JoinOption &b) { return a.largestAfter > b.largestAfter; });
    return options;
}

} // namespace Marbellan
