#include "gamesession.h"

#include "grouptracking.h"

namespace Marbellan {

GameSession::GameSession()
{
    m_stepped.reserve(BoardCols * BoardRows);
}

CellLook GameSession::look(CellPos cell) const
{
    return {cell, m_state.Board.Color[cell.col][cell.row], m_state.Board.Phase[cell.col][cell.row]};
}

void GameSession::addLook(SessionOutcome &outcome, CellPos cell) const
{
    outcome.changed[std::size_t(outcome.changedCount++)] = look(cell);
}

// Everything but the changed cells and the removal, as the state now holds it.
SessionOutcome GameSession::outcome() const
{
    SessionOutcome outcome;
    outcome.score = m_state.GameScore;
    outcome.interval = m_state.TickInterval;
    outcome.animates = m_state.GroupSize > 0;
    // The mask keeps stale flags while no group is current; the marks do not.
    if (m_state.GroupSize > 0) {
        outcome.group.size = m_state.GroupSize;
        for (int col = 0; col < BoardCols; ++col) {
            for (int row = 0; row < BoardRows; ++row)
                outcome.group.mask[col][row] = m_state.GroupMask[col][row] == 1 && !m_state.Board.isEmptyAt(col, row);
        }
    }
    return outcome;
}

void GameSession::forgetTold()
{
    m_toldGroup.reset();
    m_groupStep.reset();
}

void GameSession::reset()
{
    forgetTold();
    m_state.ResetBoard();
}

SessionOutcome GameSession::startNewGame()
{
    forgetTold();
    m_state.GroupSize = 0;
    m_state.TrackedCol = -1;
    m_state.TrackedRow = -1;
    return outcome();
}

SessionOutcome GameSession::deal(float phaseCount, RandomSource &random)
{
    forgetTold();
    m_state.PhaseCount = phaseCount;
    m_state.NewBoard(random);
    SessionOutcome dealt = outcome();
    dealt.change = CellChange::Tile;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            addLook(dealt, {col, row});
    }
    return dealt;
}

SessionOutcome GameSession::pointAt(CellPos cell)
{
    if (cell != CellPos{m_state.MouseCol, m_state.MouseRow})
        forgetTold();
    const bool fresh = HoverRule(m_state, cell) == IntervalChange::Changed;
    SessionOutcome pointed = outcome();
    pointed.intervalChanged = fresh;
    return pointed;
}

SessionOutcome GameSession::keyCursorAt(CellPos cell)
{
    m_groupStep.reset();
    return arrive(cell);
}

SessionOutcome GameSession::arrive(CellPos cell)
{
    // With no position tracked and no hold, the hover rule looks the group up.
    m_state.HintHold = false;
    m_state.TrackedCol = -1;
    m_state.TrackedRow = -1;
    const bool fresh = HoverRule(m_state, cell) == IntervalChange::Changed;
    SessionOutcome arrived = outcome();
    arrived.intervalChanged = fresh;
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

SessionOutcome GameSession::jump(CellPos from, Jump jump)
{
    m_groupStep.reset();
    const std::optional<CellPos> target = JumpTarget(m_state.Board, from, jump);
    if (!target)
        return outcome();
    SessionOutcome jumped = arrive(*target);
    jumped.cursor = target;
    return jumped;
}

SessionOutcome GameSession::stepGroup(GroupOrder order)
{
    const std::vector<GroupSpot> groups = GroupsBySize(m_state.Board);
    if (groups.empty()) {
        m_groupStep.reset();
        return outcome();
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
    SessionOutcome stepped = arrive(groups[step].first);
    m_groupStep = step;
    stepped.cursor = groups[step].first;
    // Asked for by name, the group is told even when the cursor was on it.
    stepped.groupNews = true;
    stepped.wrapped = wrapped;
    return stepped;
}

SessionOutcome GameSession::remove()
{
    const int tiles = m_state.GroupSize;
    // Counted before the move, while the group's columns still stand.
    const int columnsClosed = ColumnsClosingUp(m_state);
    const MoveResult result = m_state.ResolveMove();
    SessionOutcome removed = outcome();
    if (!result.Applied)
        return removed;
    forgetTold();
    removed.change = CellChange::Tile;
    for (const CellPos &cell : result.ChangedCells)
        addLook(removed, cell);
    removed.removal = Removal{tiles, columnsClosed, m_state.Board.tileCount(), result.Outcome};
    return removed;
}

SessionOutcome GameSession::hint()
{
    m_groupStep.reset();
    m_state.ShowHint();
    SessionOutcome hinted = outcome();
    hinted.intervalChanged = true;
    // On an empty board the hint marks nothing and changes nothing.
    if (m_state.HintHold && m_state.GroupSize > 0) {
        hinted.hinted = CellPos{m_state.TrackedCol, m_state.TrackedRow};
        m_toldGroup = groupAnchor();
        hinted.groupNews = true;
    }
    return hinted;
}

SessionOutcome GameSession::tick()
{
    AnimationTick(m_state, m_stepped);
    SessionOutcome ticked = outcome();
    for (const CellPos &cell : m_stepped)
        addLook(ticked, cell);
    return ticked;
}

} // namespace Marbellan
