#pragma once

#include "boardsurvey.h"
#include "boardupdate.h"
#include "keycursor.h"
#include "removalsurvey.h"

#include <QObject>

#include <optional>

class QKeyEvent;

namespace Marbellan {

class BoardSurface;

// Which key does what on the board: it turns the keys the board gets into the
// game session's intents (sent on to the window) and moves the key cursor,
// whose frame the surface draws.
//
// Arrows step (an edge stops them), Shift and an arrow jump to the next colour,
// Home and End go to the row's first and last tile, Page Up to the column's top
// tile and Page Down to its bottom row, Tab and Shift+Tab step through the
// groups and 1 to 9 go to the group of that rank, R, C and S read the row, the
// column and the summary, Shift+R and Shift+C go to the next row or column and
// read it, B reads the board, G the groups, W what removing the current group
// would do, J goes to the removal that most grows the colour it keeps (at
// first the one under the cursor; J again to the next best), Shift+J changes
// that colour, H asks for the hint, Space and Enter remove, F1 lists the keys.
// Keys with Ctrl, Alt or Meta belong to the window and its menus.
class BoardKeys : public QObject
{
    Q_OBJECT

public:
    // Takes the keys that surface gets.
    explicit BoardKeys(BoardSurface *surface);

    const KeyCursor &cursor() const { return m_cursor; }
    // Where the key cursor is, or where the first arrow will show it.
    CellPos cell() const { return m_cursor.cell().value_or(KeyCursor::StartCell); }

    // The pointer is over board position (col, row), which may lie off the
    // board: the cursor goes there and its frame hides.
    void followPointer(int col, int row);
    // A jump or a step through the groups landed on cell: the cursor goes there
    // and is shown.
    void moveTo(CellPos cell);
    // The hint has marked group: a shown cursor goes to the group's tile
    // nearest to it, so that Space removes what was told.
    void hintShown(const GroupMarks &group);

signals:
    // An arrow put the key cursor on (col, row).
    void stepped(int col, int row);
    // The key cursor moved (after stepped, for an arrow), by a key or with the pointer.
    void cursorMoved();
    void edgeMet(CursorStep direction);
    void jumpPressed(Jump jump);
    void groupStepPressed(GroupOrder order);
    void readingPressed(BoardReading reading);
    // Shift+R (Row) or Shift+C (Column).
    void nextLinePressed(BoardReading line);
    // 1 to 9.
    void rankPressed(int rank);
    // J: Next right after J or Shift+J, Best after any other key or the
    // pointer; Shift+J: NextColor.
    void joinPressed(JoinStep step);
    void hintPressed();
    void removePressed();
    void keyListPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takeKey(const QKeyEvent &event);
    void plainKey(const QKeyEvent &event);
    void shiftedKey(const QKeyEvent &event);
    void pressJoin(JoinStep step);
    void stepCursor(CursorStep direction);

    BoardSurface *m_surface;
    KeyCursor m_cursor;
    // The last key the board took was J or Shift+J.
    bool m_afterJoin = false;
};

} // namespace Marbellan
