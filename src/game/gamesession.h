#pragma once

#include "boardsurvey.h"
#include "boardupdate.h"
#include "gamestate.h"
#include "removal.h"
#include "removalsurvey.h"

#include <optional>
#include <variant>
#include <vector>

namespace Marbellan {

class RandomSource;

struct RemoveAnswer
{
    BoardUpdate board;
    std::variant<Refusal, Removal> result;
};

// Where a jump or a step through the groups put the key cursor.
struct CursorAnswer
{
    BoardUpdate board;
    // Nothing when it could not move.
    std::optional<CellPos> landed;
    // A step through the groups went round, past the last to the first.
    bool wrapped = false;
};

// J: the colour it was asked about and the removal the key cursor went to.
struct JoinAnswer
{
    BoardUpdate board;
    // The colour J keeps, or at first the colour of the tile the cursor was on,
    // on an empty cell the colour with the most tiles left; nothing on a board
    // with no tile.
    std::optional<int> color;
    // That colour's largest group now, and after removing the group landed on.
    int largestBefore = 0;
    int largestAfter = 0;
    // The first cell of that group; nothing when no removal grows the colour.
    std::optional<CellPos> landed;
    // J again went past the last removal that grows it, back to the best.
    bool wrapped = false;
};

struct HintAnswer
{
    BoardUpdate board;
    // The first tile of the group the hint marked, when it marked one.
    std::optional<CellPos> anchor;
};

// Shift+R and Shift+C: where the key cursor went, and the line it is now on.
struct LineAnswer
{
    BoardUpdate board;
    CellPos landed;
    std::vector<Run> runs;
};

struct Summary
{
    int score = 0;
    Tally tally;

    friend bool operator==(const Summary &, const Summary &) = default;
};

// The one game of the process: it owns the game state and answers each thing the
// player does with what that changed. The window forwards and shows; only the
// session reads and writes the state.
class GameSession
{
public:
    GameSession();

    CellLook look(CellPos cell) const;

    // At start-up, before the window is shown: an empty board.
    void reset();
    // New Game's first step, before its theme is loaded: no group is marked.
    BoardUpdate startNewGame();
    // New Game's deal, once the theme gave phaseCount: a fresh board and the
    // score 0. The window draws it a cell at a time, each as look() gives it then.
    BoardUpdate deal(float phaseCount, RandomSource &random);
    // What the board surface showed in its top-left pixel after the deal was
    // drawn; empty cells are filled with it from now on.
    void setEmptyCellColor(std::uint32_t value) { m_state.EmptyCellColor = value; }

    // The pointer is over board position cell, which may lie off the board.
    BoardUpdate pointAt(CellPos cell);
    // The key cursor rests on cell: its group is marked afresh, whatever the
    // pointer or the hint held, since a key step is a deliberate move.
    BoardUpdate keyCursorAt(CellPos cell);
    // A click, or Space or Enter: the current group goes if it is large enough.
    RemoveAnswer remove();
    HintAnswer hint();
    // One step of the animation.
    BoardUpdate tick();

    // Keys that move the key cursor from cell and never change the board.
    CursorAnswer jump(CellPos from, Jump jump);
    // Tab and Shift+Tab: the cursor goes to the first cell of the next group in
    // GroupsBySize, going round; the first step after anything else starts at
    // the largest (Shift+Tab: the smallest), so Tab then Space removes it.
    CursorAnswer stepGroup(GroupOrder order);
    // Keys 1 to 9: the cursor goes to the first cell of the group of that rank
    // (from 1) in GroupsBySize, and Tab goes on from there; nothing when there
    // are fewer groups.
    CursorAnswer goToGroup(int rank);
    // J: the cursor goes to the first cell of the best of JoinOptions for the
    // colour J keeps; the game's first J keeps the colour at cell, and so does
    // a J once the kept colour has no tile left. Next goes on to the one after
    // the last told, for the same colour, going round. NextColor keeps the
    // next colour after it that has tiles, going round, and goes to its best.
    // Nothing changes on the board.
    JoinAnswer join(CellPos from, JoinStep step);
    // Shift+R and Shift+C: the cursor goes from cell a row down or a column to
    // the right, round from the last to the first, and its new line is read.
    LineAnswer nextLine(CellPos from, BoardReading line);

    // What the keys that tell read.
    std::vector<Run> rowRuns(int row) const { return RowRuns(m_state.Board, row); }
    std::vector<Run> columnRuns(int col) const { return ColumnRuns(m_state.Board, col); }
    Summary summary() const { return {m_state.GameScore, TallyOf(m_state.Board)}; }
    std::vector<RowOfRuns> boardRuns() const { return BoardRuns(m_state.Board); }
    std::vector<GroupSpot> groups() const { return GroupsBySize(m_state.Board); }
    // What Space would do now, worked out without changing the board.
    RemovalOutlook removalOutlook() const;

private:
    BoardUpdate update() const;
    void addLook(BoardUpdate &update, CellPos cell) const;
    BoardUpdate arrive(CellPos cell);
    std::optional<CellPos> groupAnchor() const;
    // The board changed or the pointer moved: no group has been told, and the
    // next step through the groups starts from the first.
    void forgetTold();

    GameState m_state;
    // The cells one animation tick stepped; kept, so a tick allocates nothing.
    std::vector<CellPos> m_stepped;
    // The first cell, in reading order, of the group the key cursor last came to;
    // forgotten when the board changes or the cursor leaves the tiles.
    std::optional<CellPos> m_toldGroup;
    // Where the last Tab or Shift+Tab left off in GroupsBySize.
    std::optional<std::size_t> m_groupStep;
    // The colour the last J asked about, and where in its JoinOptions it left off.
    struct JoinRun
    {
        int color = 0;
        std::size_t step = 0;
    };
    std::optional<JoinRun> m_joinRun;
    // The colour J grows, kept through removals so that the player stays on it;
    // a new game forgets it.
    std::optional<int> m_joinColor;
};

} // namespace Marbellan
