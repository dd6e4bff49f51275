#pragma once

#include "boardtexts.h"
#include "boardupdate.h"
#include "gamesession.h"
#include "removalsurvey.h"
#include "keycursor.h"
#include "removal.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>

#include <optional>
#include <span>

namespace Marbellan {

// What the board tells a screen reader, and when: it keeps what the cells show
// and which are marked, as they were told, and the news the cursor's cell says
// before its own description. It never sees the rules' state. The words are in
// boardtexts; the accessibility interfaces that carry them read them here.
//
// While assistive technology listens and the board has the focus, news is told
// on the cursor's cell until the cursor moves on or the board gets the focus
// back, and that cell takes the focus again under a new interface, which screen
// readers speak as a new focus. Qt 6.4 has no announcement, and the description
// change it sends carries the object, not the text, so Orca cannot say it.
class BoardNarrator : public QObject
{
    Q_OBJECT

public:
    // Lives as a child of board, the widget that has the keys and whose
    // interface holds the cells; cursor is the keys' cursor.
    BoardNarrator(QWidget *board, const KeyCursor &cursor);

    // The colours are named after the sheet the cells are drawn from.
    void setThemeSheet(const QImage &sheet);
    // What the board shows now: new names for a change of tile, the marked
    // group, and whether the cursor has just come to it.
    void show(const BoardUpdate &update);
    void showCells(std::span<const CellLook> cells, CellChange change);

    // A new game: its news outlives the board's next focus until a screen
    // reader has read it there. A start-up can deal before the window has the
    // keys or the reader is connected, and the window manager can take the
    // focus away and give it back before a slow reader has read the cell.
    void newGame();
    // The news told so far is news no more.
    void forgetNews();
    // What a removal did, told on the cursor's cell; false when no one listens.
    bool tellRemoval(const Removal &removal);
    // Space or Enter removed nothing: the cursor's cell says why. A click by
    // the pointer is not told.
    void tellRefusal(Refusal refusal);
    // Where a jump left the key cursor, or the edge that stopped it.
    void tellJump(bool landed, Jump jump);
    // Where a step through the groups left the key cursor, and whether it went
    // round; or that there is no group.
    void tellGroupStep(bool landed, bool wrapped, GroupOrder order);
    // The hint has marked its group, whose first tile is anchor; the keys have
    // put a shown cursor on it.
    void tellHint(CellPos anchor);
    // What R and C read: the cursor's row or column.
    void tellRuns(BoardReading line, const std::vector<Run> &runs);
    // Shift+R and Shift+C: the line the keys' cursor has just been moved to,
    // then, as after any step, its group when it is news.
    void tellNextLine(BoardReading line, const std::vector<Run> &runs);
    void tellSummary(int score, const Tally &tally);
    // B: the whole board, told alone, without the cell's group and place.
    void tellBoard(const std::vector<RowOfRuns> &rows);
    // G: the groups, largest first.
    void tellGroups(const std::vector<GroupSpot> &groups);
    // A key 1 to 9 landed on its group, or there are only groups groups.
    void tellGroupReached(bool landed, int groups);
    // W: what removing the current group would do.
    void tellRemovalOutlook(const RemovalOutlook &outlook);
    // J: what removing the group the keys' cursor went to would join, then, as
    // after any step, that group; or that no removal grows the colour.
    void tellJoin(const JoinAnswer &joined);
    // An arrow that the edge stopped, and F1.
    void tellEdge(CursorStep direction);
    void tellKeyList();
    // The key cursor moved, by a key or with the pointer.
    void cursorMoved();

    // For the board's accessibility interfaces: the cell the reader is on while
    // the board has the focus (the key cursor's, or where the first arrow will
    // show it), and what each cell says.
    QWidget *board() const { return m_board; }
    CellPos focusCell() const { return m_cursor.cell().value_or(KeyCursor::StartCell); }
    bool isFocusCell(CellPos cell) const { return m_board->hasFocus() && cell == focusCell(); }
    QString cellName(CellPos cell) const;
    // The news (on the cursor's cell), the cell's group when it is worth telling,
    // and its place. Read with the board focused, the news counts as heard.
    QString cellDescription(CellPos cell);
    bool holdsTile(CellPos cell) const { return !m_shown.isEmptyAt(cell.col, cell.row); }
    bool isMarked(CellPos cell) const { return m_group.size > 0 && m_group.contains(cell); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the cell's group and place follow the news.
    enum class Around { Cell, Nothing };
    // Tells news on the cursor's cell; false when no one listens there.
    bool tell(const QString &news, Around around = Around::Cell);
    // News on the cursor's cell that is not about its group.
    void tellAside(const QString &news);
    QString groupText(CellPos cell, bool cursorCell) const;
    bool groupIsNews() const { return m_groupNews || !m_cursor.isShown(); }
    void focusReturned();
    void notifyCursorFocus();
    void renewFocusCell();
    bool listening() const;

    QWidget *m_board;
    const KeyCursor &m_cursor;
    Board m_shown;
    GroupMarks m_group;
    bool m_groupNews = false;
    QImage m_sheet;
    // Named only when asked: telling the built-in art needs a second copy of it.
    mutable std::optional<Palette> m_palette;
    QString m_news;
    Around m_newsAround = Around::Cell;
    // The news is to be told until a reader has read it with the board focused.
    bool m_newsUnheard = false;
    // The cell the reader was last told has the focus; told again, it needs a
    // new interface to be spoken.
    std::optional<CellPos> m_toldCell;

    Palette palette() const;
};

} // namespace Marbellan
