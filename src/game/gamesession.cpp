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

void GameSession::reset()
{
    m_state.ResetBoard();
}

SessionOutcome GameSession::startNewGame()
{
    m_state.GroupSize = 0;
    m_state.TrackedCol = -1;
    m_state.TrackedRow = -1;
    return outcome();
}

SessionOutcome GameSession::deal(float phaseCount, RandomSource &random)
{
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
    const bool fresh = HoverRule(m_state, cell) == IntervalChange::Changed;
    SessionOutcome pointed = outcome();
    pointed.intervalChanged = fresh;
    return pointed;
}

SessionOutcome GameSession::keyCursorAt(CellPos cell)
{
    // With no position tracked and no hold, the hover rule looks the group up.
    m_state.HintHold = false;
    m_state.TrackedCol = -1;
    m_state.TrackedRow = -1;
    return pointAt(cell);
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
    removed.change = CellChange::Tile;
    for (const CellPos &cell : result.ChangedCells)
        addLook(removed, cell);
    removed.removal = Removal{tiles, columnsClosed, m_state.Board.tileCount(), result.Outcome};
    return removed;
}

SessionOutcome GameSession::hint()
{
    m_state.ShowHint();
    SessionOutcome hinted = outcome();
    hinted.intervalChanged = true;
    // On an empty board the hint marks nothing and changes nothing.
    if (m_state.HintHold && m_state.GroupSize > 0)
        hinted.hinted = CellPos{m_state.TrackedCol, m_state.TrackedRow};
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
