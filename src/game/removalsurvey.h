#pragma once

#include "boardsurvey.h"
#include "gamestate.h"
#include "removal.h"

#include <array>
#include <variant>
#include <vector>

namespace Marbellan {

// The largest group of each colour on board: 0 for a colour with no tile left,
// 1 where its tiles stand alone.
std::array<int, ColorCount> LargestGroups(const Board &board);

// What removing the marked group would do, worked out on a copy.
struct RemovalSurvey
{
    int tiles = 0;
    // With the clearing bonus, when the board would be clear.
    int points = 0;
    int scoreAfter = 0;
    MoveOutcome outcome = MoveOutcome::Continue;
    std::array<int, ColorCount> largestBefore{};
    std::array<int, ColorCount> largestAfter{};

    friend bool operator==(const RemovalSurvey &, const RemovalSurvey &) = default;
};

// Precondition: state's marked group has at least MinGroupSize tiles.
RemovalSurvey SurveyRemoval(const GameState &state);

// J: a removal that would grow a colour's largest group, and to what size.
struct JoinOption
{
    GroupSpot group;
    int largestAfter = 0;

    friend bool operator==(const JoinOption &, const JoinOption &) = default;
};

// Every group whose removal would make color's largest group larger than it is
// now, the largest result first, of equal results in GroupsBySize's order;
// removing a largest group of color itself never counts as growing it.
std::vector<JoinOption> JoinOptions(const Board &board, int color);

// J and J again: the best of JoinOptions, or the one after the last told;
// Shift+J: the best for the next colour that has tiles.
enum class JoinStep { Best, Next, NextColor };

// W: what removing the current group would do, or why nothing would go.
using RemovalOutlook = std::variant<Refusal, RemovalSurvey>;

} // namespace Marbellan
