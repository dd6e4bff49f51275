/*
 * Finds the window's parts by object name or type and turns what they show into text, images and a
 * GameState that tests can compare. One path goes through accessibility: readCells collects a
 * character per cell, SeenState builds a state from those rows, and SeenGroupFault checks its
 * marks against the rules' own search. The other goes through pixels: BoardPicture brings the
 * grabbed surface to board size for PictureFault to compare with the sheet. Both fault functions
 * stop at the first mismatch and return an empty string when there is none.
 */
#include "windowsight.h"

#include "boardtext.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

namespace Marbellan::Testing {

QWidget *SurfaceOf(const QWidget &window)
{
    return window.findChild<QWidget *>(QStringLiteral("Picture1"));
}

QTimer *TimerOf(const QWidget &window)
{
    return window.findChild<QTimer *>(QStringLiteral("Timer1"));
}

QString ScoreOf(const QWidget &window)
{
    return window.findChild<QLabel *>(QStringLiteral("lblScore"))->text();
}

QString ScoreCaptionOf(const QWidget &window)
{
    // The caption is known only as the first status bar label that is not the score, so another
    // label placed before it would be returned instead.
    for (const QLabel *label : window.findChild<QStatusBar *>()->findChildren<QLabel *>()) {
        if (label->objectName() != QLatin1String("lblScore"))
            return label->text();
    }
    return {};
}

QImage GrabbedBoard(const QWidget &window)
{
    return SurfaceOf(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage BoardPicture(const QWidget &window)
{
    const QWidget *surface = SurfaceOf(window);
    QImage picture = GrabbedBoard(window);
    // At scale factor 2 a 600 x 400 surface is grabbed as 1200 x 800. The fast transformation
    // picks existing pixels and blends none, so colours can still be compared exactly.
    if (picture.size() != surface->size())
        picture = picture.scaled(surface->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    picture.setDevicePixelRatio(1);
    return picture;
}

static QChar cellText(const QString &name)
{
    // Names of the built-in planets and of numbered colours map to the same digits, so a board
    // reads alike under either theme. An unknown name becomes "?", which matches no expected
    // board.
    static const QHash<QString, QChar> names = {
        {"empty", u'.'},  {"blue", u'0'},     {"orange", u'1'},   {"moon", u'2'},
        {"colour 1", u'0'}, {"colour 2", u'1'}, {"colour 3", u'2'},
    };
    return names.value(name, u'?');
}

// Each cell of the board's accessible interface, row by row.
template<typename Read>
static QStringList readCells(const QWidget &window, Read read)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(SurfaceOf(window));
    QStringList rows;
    for (int row = 0; row < BoardRows; ++row) {
        QString line;
        // Cells are numbered along the rows: with 15 columns, column 3 of row 9 is child 9 * 15 +
        // 3 = 138.
        for (int col = 0; col < BoardCols; ++col)
            line += read(board->child(row * BoardCols + col));
        rows.append(line);
    }
    return rows;
}

QStringList SeenBoard(const QWidget &window)
{
    return readCells(window, [](QAccessibleInterface *cell) { return cellText(cell->text(QAccessible::Name)); });
}

QStringList SeenGroup(const QWidget &window)
{
    return readCells(window, [](QAccessibleInterface *cell) {
        return cell->state().selected ? QChar(u'x') : QChar(u'.');
    });
}

int SeenGroupSize(const QWidget &window)
{
    return int(SeenGroup(window).join(QString()).count(u'x'));
}

GameState SeenState(const QWidget &window)
{
    GameState seen = stateWith(SeenBoard(window));
    const QStringList marks = SeenGroup(window);
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            // The text rows are indexed row first, the mask column first.
            seen.GroupMask[col][row] = marks[row][col] == u'x';
            seen.GroupSize += marks[row][col] == u'x';
        }
    }
    return seen;
}

QString SeenGroupFault(const GameState &seen)
{
    if (seen.GroupSize == 0)
        return {};
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (seen.GroupMask[col][row] != 1)
                continue;
            if (seen.Board.isEmptyAt(col, row))
                return QStringLiteral("empty cell (%1, %2) marked").arg(col).arg(row);
            // The search runs on a copy, so the marks as seen stay available for the comparison.
            GameState whole = seen;
            whole.FindGroup(col, row, Search::Fresh);
            // Comparing whole masks makes the first marked cell enough: a missing cell, a stray
            // mark or a second group elsewhere makes them differ. With three cells of a group of
            // four marked, the text says 3 against 4.
            if (whole.GroupMask != seen.GroupMask)
                return QStringLiteral("%1 cells marked, not the group of %2 at (%3, %4)")
                    .arg(seen.GroupSize).arg(whole.GroupSize).arg(col).arg(row);
            return {};
        }
    }
    return {};
}

QString PictureFault(const QImage &picture, const QImage &sheet, const QStringList &rows, const QStringList &phases)
{
    // Images of different formats never compare equal, so the sheet is brought to the format
    // BoardPicture returns.
    const QImage tiles = sheet.convertToFormat(QImage::Format_RGB32);
    const Board board = BoardFromText(rows);
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            const QImage cell = picture.copy(CellSize * col, CellSize * row, CellSize, CellSize);
            if (board.isEmptyAt(col, row)) {
                // The cell is compared with a copy filled with its own first pixel, so any single
                // colour passes and empty cells may differ from each other.
                QImage solid(cell.size(), cell.format());
                solid.fill(cell.pixel(0, 0));
                if (cell != solid)
                    return QStringLiteral("empty cell (%1, %2) is not one colour").arg(col).arg(row);
                continue;
            }
            // digitValue() is -1 for ".", which qMax turns into phase 0.
            const int phase = phases.isEmpty() ? 0 : qMax(0, phases[row][col].digitValue());
            // Phases run across the sheet and colours down it: phase 3 of colour 1 starts at (120,
            // 40) with cells of 40 pixels.
            if (cell != tiles.copy(CellSize * phase, CellSize * board.Color[col][row], CellSize, CellSize)) {
                return QStringLiteral("cell (%1, %2) does not show colour %3 in phase %4")
                    .arg(col).arg(row).arg(board.Color[col][row]).arg(phase);
            }
        }
    }
    return {};
}

QPoint CellCentre(int col, int row)
{
    // With 40-pixel cells, column 3 of row 9 gives (140, 380).
    return {CellSize * col + CellSize / 2, CellSize * row + CellSize / 2};
}

} // namespace Marbellan::Testing
