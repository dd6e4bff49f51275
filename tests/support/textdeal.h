#pragma once

#include "boardtext.h"
#include "scriptedrandom.h"

#include <QStringList>

#include <functional>

namespace Marbellan::Testing {

// Deals boards written as text (as BoardFromText reads them) through the draws
// New Game takes: each queued board is the whole of one deal. A deal with no
// board queued takes the given draws, as ScriptedRandom hands them out.
class TextDeal : public ScriptedRandom
{
public:
    using ScriptedRandom::ScriptedRandom;

    // The next deal that finds no board before it gives this one. Its tiles are
    // in phase 0, or in the phase a digit at their place in phases gives ("."
    // for 0), for a sheet of phaseCount phases.
    void dealNext(const QStringList &board, const QStringList &phases = {}, float phaseCount = 8)
    {
        m_queued.append(drawsFor(board, phases, phaseCount));
    }

    void reseed() override
    {
        ScriptedRandom::reseed();
        m_board = m_queued.isEmpty() ? QList<double>() : m_queued.takeFirst();
        m_next = 0;
        if (onReseed)
            onReseed();
    }
    double draw() override { return m_next < m_board.size() ? m_board[m_next++] : ScriptedRandom::draw(); }

    // Runs at every deal, before its first draw: what the window looked like then.
    std::function<void()> onReseed;

private:
    // Column by column, each from the top: a colour draw, then a phase draw.
    static QList<double> drawsFor(const QStringList &rows, const QStringList &phases, float phaseCount);

    QList<QList<double>> m_queued;
    QList<double> m_board;
    qsizetype m_next = 0;
};

inline QList<double> TextDeal::drawsFor(const QStringList &rows, const QStringList &phases, float phaseCount)
{
    // Just below 0, both floors (of 3 times it and of it times PhaseCount) are -1,
    // the empty mark; the narrowest sheet's PhaseCount (1/40) keeps it below 0.
    constexpr double Empty = -0x1p-20;
    const Board board = BoardFromText(rows);
    QList<double> draws;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (board.isEmptyAt(col, row)) {
                draws << Empty << Empty;
            } else {
                // The middle of the colour's third, and of the phase's share; phase 0
                // from 0 itself, whatever the sheet.
                const int phase = phases.isEmpty() ? 0 : qMax(0, phases[row][col].digitValue());
                draws << (board.Color[col][row] + 0.5) / ColorCount << (phase ? (phase + 0.5) / phaseCount : 0.0);
            }
        }
    }
    return draws;
}

} // namespace Marbellan::Testing
