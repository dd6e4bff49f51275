#include "gamesession.h"

#include "grouptracking.h"

#include <algorithm>

namespace Marbellan {

GameSession::GameSession()
{
    m_stepped.reserve(BoardCols * BoardRows);
}

CellLook GameSession::look(CellPos cell) const
{
    const int phase = m_state.Board.Phase[cell.col][cell.row];
    return {cell, m_state.Board.Color[cell.col][cell.row], phase,
            phase == EmptyMark ? m_state.EmptyCellColor : 0};
}

void GameSession::addLook(BoardUpdate &update, CellPos cell) const
{
    update.changed[std::size_t(update.changedCount++)] = look(cell);
}

// The marked group as the state now holds it, and no cell changed.
BoardUpdate GameSession::update() const
{
    BoardUpdate update;
    // The mask keeps stale flags while no group is current; the marks do not.
    if (m_state.GroupSize > 0) {
        update.group.size = m_state.GroupSize;
        for (int col = 0; col < BoardCols; ++col) {
            for (int row = 0; row < BoardRows; ++row)
                update.group.mask[col][row] = m_state.GroupMask[col][row] == 1 && !m_state.Board.isEmptyAt(col, row);
        }
    }
    return update;
}

void GameSession::forgetTold()
{
    m_toldGroup.reset();
    m_groupStep.reset();
    m_joinRun.reset();
}

void GameSession::reset()
{
    forgetTold();
    m_joinColor.reset();
    m_state.ResetBoard();
}

BoardUpdate GameSession::startNewGame()
{
    forgetTold();
    m_joinColor.reset();
    m_state.GroupSize = 0;
    m_state.TrackedCol = -1;
    m_state.TrackedRow = -1;
    return update();
}

BoardUpdate GameSession::deal(float phaseCount, RandomSource &random)
{
    forgetTold();
    m_joinColor.reset();
    m_state.PhaseCount = phaseCount;
    m_state.NewBoard(random);
    return update();
}

// The interval a hover rule's verdict sets, if any.
static std::optional<int> freshInterval(IntervalChange change, const GameState &state)
{
    if (change == IntervalChange::Changed)
        return state.TickInterval;
    return std::nullopt;
}

BoardUpdate GameSession::pointAt(CellPos cell)
{
    if (cell != CellPos{m_state.MouseCol, m_state.MouseRow})
        forgetTold();
    const IntervalChange change = HoverRule(m_state, cell);
    BoardUpdate pointed = update();
    pointed.interval = freshInterval(change, m_state);
    return pointed;
}

BoardUpdate GameSession::keyCursorAt(CellPos cell)
{
    m_joinRun.reset();
    m_groupStep.reset();
    return arrive(cell);
}

BoardUpdate GameSession::arrive(CellPos cell)
{
    // With no position tracked and no hold, the hover rule looks the group up.
    m_state.HintHold = false;
    m_state.TrackedCol = -1;
    m_state.TrackedRow = -1;
    const IntervalChange change = HoverRule(m_state, cell);
    BoardUpdate arrived = update();
    arrived.interval = freshInterval(change, m_state);
    const std::optional<CellPos> anchor = groupAnchor();
    arrived.groupNews = anchor && anchor != m_toldGroup;
    m_toldGroup = anchor;
    return arrived;
}

// The first marked tile in reading order, a single tile's own cell; nothing
// while no tile is marked.
std::optional<CellPos> GameSession::groupAnchor() const
{
    if (m_state.GroupSize == 0)
        return std::nullopt;
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            if (m_state.GroupMask[col][row] == 1 && !m_state.Board.isEmptyAt(col, row))
                return CellPos{col, row};
        }
    }
    return std::nullopt;
}

CursorAnswer GameSession::jump(CellPos from, Jump jump)
{
    m_joinRun.reset();
    m_groupStep.reset();
    const std::optional<CellPos> target = JumpTarget(m_state.Board, from, jump);
    if (!target)
        return {update()};
    return {arrive(*target), target};
}

CursorAnswer GameSession::stepGroup(GroupOrder order)
{
    m_joinRun.reset();
    const std::vector<GroupSpot> groups = GroupsBySize(m_state.Board);
    if (groups.empty()) {
        m_groupStep.reset();
        return {update()};
    }
    const std::size_t last = groups.size() - 1;
    std::size_t step = order == GroupOrder::Next ? 0 : last;
    bool wrapped = false;
    if (m_groupStep && order == GroupOrder::Next) {
        wrapped = *m_groupStep >= last;
        step = wrapped ? 0 : *m_groupStep + 1;
    } else if (m_groupStep) {
        wrapped = *m_groupStep == 0;
        step = wrapped ? last : *m_groupStep - 1;
    }
    CursorAnswer stepped{arrive(groups[step].first), groups[step].first, wrapped};
    m_groupStep = step;
    // Asked for by name, the group is told even when the cursor was on it.
    stepped.board.groupNews = true;
    return stepped;
}

CursorAnswer GameSession::goToGroup(int rank)
{
    m_joinRun.reset();
    const std::vector<GroupSpot> groups = GroupsBySize(m_state.Board);
    // A rank beyond the last group moves nothing, and Tab goes on as before.
    if (rank < 1 || std::size_t(rank) > groups.size())
        return {update()};
    const std::size_t step = std::size_t(rank - 1);
    CursorAnswer reached{arrive(groups[step].first), groups[step].first, false};
    m_groupStep = step;
    reached.board.groupNews = true;
    return reached;
}

// The colour under cell, or on an empty cell the one with the most tiles left.
static std::optional<int> askedColor(const Board &board, CellPos cell)
{
    if (!board.isEmptyAt(cell.col, cell.row))
        return board.Color[cell.col][cell.row];
    const Tally tally = TallyOf(board);
    if (tally.tilesLeft == 0)
        return std::nullopt;
    return int(std::max_element(tally.tiles.begin(), tally.tiles.end()) - tally.tiles.begin());
}

// The colour J keeps while it has tiles, else the one asked about at cell.
static std::optional<int> keptColor(const Board &board, std::optional<int> kept, CellPos cell)
{
    if (kept && TallyOf(board).tiles[std::size_t(*kept)] > 0)
        return kept;
    return askedColor(board, cell);
}

// Shift+J: the first colour after the kept one (or the one asked about at
// cell) that has tiles, going round, so it comes back to itself when alone.
static std::optional<int> nextColor(const Board &board, std::optional<int> kept, CellPos cell)
{
    const std::optional<int> from = kept ? kept : askedColor(board, cell);
    if (!from)
        return std::nullopt;
    const Tally tally = TallyOf(board);
    for (int ahead = 1; ahead <= ColorCount; ++ahead) {
        if (const int color = (*from + ahead) % ColorCount; tally.tiles[std::size_t(color)] > 0)
            return color;
    }
    return std::nullopt;
}

JoinAnswer GameSession::join(CellPos from, JoinStep step)
{
    m_groupStep.reset();
    const std::optional<JoinRun> run = step == JoinStep::Next ? m_joinRun : std::nullopt;
    m_joinRun.reset();
    JoinAnswer joined;
    joined.board = update();
    if (run)
        joined.color = run->color;
    else if (step == JoinStep::NextColor)
        joined.color = nextColor(m_state.Board, m_joinColor, from);
    else
        joined.color = keptColor(m_state.Board, m_joinColor, from);
    if (!joined.color)
        return joined;
    m_joinColor = joined.color;
    joined.largestBefore = LargestGroups(m_state.Board)[std::size_t(*joined.color)];
    const std::vector<JoinOption> options = JoinOptions(m_state.Board, *joined.color);
    if (options.empty())
        return joined;
    std::size_t at = 0;
    if (run) {
        joined.wrapped = run->step + 1 >= options.size();
        at = joined.wrapped ? 0 : run->step + 1;
    }
    const JoinOption &option = options[at];
    joined.board = arrive(option.group.first);
    // Asked for by what it does, the group is told even when the cursor was on it.
    joined.board.groupNews = true;
    joined.landed = option.group.first;
    joined.largestAfter = option.largestAfter;
    m_joinRun = JoinRun{*joined.color, at};
    return joined;
}

LineAnswer GameSession::nextLine(CellPos from, BoardReading line)
{
    const bool column = line == BoardReading::Column;
    const CellPos to = column ? CellPos{(from.col + 1) % BoardCols, from.row}
                              : CellPos{from.col, (from.row + 1) % BoardRows};
    LineAnswer moved{keyCursorAt(to), to, {}};
    moved.runs = column ? ColumnRuns(m_state.Board, to.col) : RowRuns(m_state.Board, to.row);
    return moved;
}

RemovalOutlook GameSession::removalOutlook() const
{
    if (m_state.GroupSize == 0)
        return Refusal::NoTile;
    if (m_state.GroupSize < MinGroupSize)
        return Refusal::SingleTile;
    return SurveyRemoval(m_state);
}

RemoveAnswer GameSession::remove()
{
    const int tiles = m_state.GroupSize;
    // Counted before the move, while the group's columns still stand.
    const int columnsClosed = ColumnsClosingUp(m_state);
    const MoveResult result = m_state.ResolveMove();
    if (!result.Applied)
        return {update(), tiles == 0 ? Refusal::NoTile : Refusal::SingleTile};
    forgetTold();
    RemoveAnswer removed{update(), Removal{tiles, columnsClosed, m_state.Board.tileCount(), result.Outcome,
                                           m_state.GameScore}};
    removed.board.change = CellChange::Tile;
    for (const CellPos &cell : result.ChangedCells)
        addLook(removed.board, cell);
    return removed;
}

HintAnswer GameSession::hint()
{
    m_joinRun.reset();
    m_groupStep.reset();
    m_state.ShowHint();
    HintAnswer hinted{update()};
    // The hint sets the interval even when it marks the group already shown.
    hinted.board.interval = m_state.TickInterval;
    // On an empty board the hint marks nothing and changes nothing.
    if (m_state.HintHold && m_state.GroupSize > 0) {
        hinted.anchor = CellPos{m_state.TrackedCol, m_state.TrackedRow};
        m_toldGroup = groupAnchor();
        hinted.board.groupNews = true;
    }
    return hinted;
}

BoardUpdate GameSession::tick()
{
    AnimationTick(m_state, m_stepped);
    BoardUpdate ticked = update();
    for (const CellPos &cell : m_stepped)
        addLook(ticked, cell);
    return ticked;
}

} // namespace Marbellan
