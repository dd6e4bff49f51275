#pragma once

#include "boardsurvey.h"
#include "gamestate.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Marbellan {

class RandomSource;

// What one cell shows: the tile of color in phase, or nothing (phase EmptyMark).
struct CellLook
{
    CellPos cell;
    int color = EmptyMark;
    int phase = EmptyMark;

    bool isEmpty() const { return phase == EmptyMark; }
    friend bool operator==(const CellLook &, const CellLook &) = default;
};

// What changed in the cells an outcome lists: only their pictures (an animation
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

// What a removal did.
struct Removal
{
    int tiles = 0;
    int columnsClosed = 0;
    int tilesLeft = 0;
    MoveOutcome outcome = MoveOutcome::Continue;

    friend bool operator==(const Removal &, const Removal &) = default;
};

// What one thing the player did changed, for the window to fan out.
struct SessionOutcome
{
    // The cells whose look changed, in the order the rules list them; they are
    // held in place, so a tick of the animation allocates nothing.
    std::array<CellLook, BoardCols * BoardRows> changed{};
    int changedCount = 0;
    CellChange change = CellChange::Picture;
    GroupMarks group;
    // The first tile of the group the hint marked, when it marked one.
    std::optional<CellPos> hinted;
    int score = 0;
    // Set only when a group was removed.
    std::optional<Removal> removal;
    // The animation timer's interval; a fresh group search has just set it when
    // intervalChanged.
    int interval = FirstInterval;
    bool intervalChanged = false;
    // A group is current, so the animation has something to draw.
    bool animates = false;
    // Where a jump or a step through the groups put the key cursor; nothing when
    // it could not move.
    std::optional<CellPos> cursor;
    // The key cursor has come to a group (or a single tile) not told since it
    // last came there, so its group sentence is worth saying again.
    bool groupNews = false;
    // A step through the groups went round, past the last to the first.
    bool wrapped = false;

    std::span<const CellLook> cells() const { return {changed.data(), std::size_t(changedCount)}; }
};

// The one game of the process: it owns the game state and answers each thing the
// player does with what that changed. The window forwards and shows; only the
// session writes the state.
class GameSession
{
public:
    GameSession();

    const GameState &state() const { return m_state; }
    // For a position set up by hand (tests, benchmarks); the window only reads.
    GameState &state() { return m_state; }
    CellLook look(CellPos cell) const;

    // At start-up, before the window is shown: an empty board.
    void reset();
    // New Game's first step, before its theme is loaded: no group is marked.
    SessionOutcome startNewGame();
    // New Game's deal, once the theme gave phaseCount: a fresh board, every cell
    // changed, and the score 0.
    SessionOutcome deal(float phaseCount, RandomSource &random);
    // What the board surface showed in its top-left pixel after the deal was drawn.
    void setEmptyCellColor(std::uint32_t value) { m_state.EmptyCellColor = value; }

    // The pointer is over board position cell, which may lie off the board.
    SessionOutcome pointAt(CellPos cell);
    // The key cursor rests on cell: its group is marked afresh, whatever the
    // pointer or the hint held, since a key step is a deliberate move.
    SessionOutcome keyCursorAt(CellPos cell);
    // A click, or Space or Enter: the current group goes if it is large enough.
    SessionOutcome remove();
    SessionOutcome hint();
    // One step of the animation.
    SessionOutcome tick();

    // Keys that move the key cursor from cell and never change the board.
    SessionOutcome jump(CellPos from, Jump jump);
    // Tab and Shift+Tab: the cursor goes to the first cell of the next group in
    // GroupsBySize, going round; the first step after anything else starts at
    // the largest (Shift+Tab: the smallest), so Tab then Space removes it.
    SessionOutcome stepGroup(GroupOrder order);

    // What the keys that tell read.
    std::vector<Run> rowRuns(int row) const { return RowRuns(m_state.Board, row); }
    std::vector<Run> columnRuns(int col) const { return ColumnRuns(m_state.Board, col); }
    Tally tally() const { return TallyOf(m_state.Board); }

private:
    SessionOutcome outcome() const;
    void addLook(SessionOutcome &outcome, CellPos cell) const;
    SessionOutcome arrive(CellPos cell);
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
};

} // namespace Marbellan
