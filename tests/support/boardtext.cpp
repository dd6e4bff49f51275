/*
 * Turns boards, group flags and game states into rows of text and back, so that a test can write a
 * position down and compare it as a picture. Text is row by row while the planes are indexed
 * column first, so each loop here swaps the two indices.
 */
#include "boardtext.h"

#include <QtTest>

namespace Marbellan::Testing {

Board BoardFromText(const QStringList &rows)
{
    Board board{};
    // A picture of the wrong size ends the test program through qFatal, before any cell outside
    // the text could be read.
    if (rows.size() != BoardRows)
        qFatal("a board needs %d rows, got %lld", BoardRows, static_cast<long long>(rows.size()));
    for (int row = 0; row < BoardRows; ++row) {
        if (rows[row].size() != BoardCols)
            qFatal("row %d needs %d columns", row, BoardCols);
        for (int col = 0; col < BoardCols; ++col) {
            const QChar c = rows[row][col];
            const bool empty = c == u'.';
            board.Color[col][row] = static_cast<std::int8_t>(empty ? EmptyMark : c.digitValue());
            // An empty cell carries EmptyMark in both planes.
            board.Phase[col][row] = empty ? EmptyMark : 0;
        }
    }
    return board;
}

QStringList BoardToText(const Board &board)
{
    QStringList rows;
    for (int row = 0; row < BoardRows; ++row) {
        QString line;
        for (int col = 0; col < BoardCols; ++col) {
            // Phase alone decides whether a cell is empty; Color is read just for tiles.
            line += board.Phase[col][row] == EmptyMark ? QChar(u'.')
                                                       : QChar(u'0' + board.Color[col][row]);
        }
        rows.append(line);
    }
    return rows;
}

QStringList MaskToText(const Plane<std::uint8_t> &mask)
{
    QStringList rows;
    for (int row = 0; row < BoardRows; ++row) {
        QString line;
        for (int col = 0; col < BoardCols; ++col)
            line += mask[col][row] == 1 ? QChar(u'x') : QChar(u'.');
        rows.append(line);
    }
    return rows;
}

GameState stateWith(const QStringList &rows)
{
    GameState state;
    state.Board = BoardFromText(rows);
    return state;
}

QStringList filled(QChar c)
{
    return QStringList(BoardRows, QString(BoardCols, c));
}

} // namespace Marbellan::Testing
