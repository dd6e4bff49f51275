#pragma once

#include "boardaccessible.h"
#include "cellpicture.h"
#include "clickgesture.h"
#include "constants.h"
#include "gamesession.h"
#include "keycursor.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <span>

namespace Marbellan {

class FocusFrame;

// The board's drawing surface: a persistent picture of what each cell last showed
// (its sheet part and colour, not pixels), and painting composes the dirty part of
// it straight from the sheets to the screen, so a tile's pixels are written once.
// It is told what each cell shows and which are marked, and keeps that for
// assistive technology; it never sees the rules' state.
class BoardSurface : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SurfaceWidth = 601;
    static constexpr int SurfaceHeight = 401;

    explicit BoardSurface(QWidget *parent = nullptr);

    // For drawing that runs without yielding (an animation tick, a move): the
    // repaints it needs are asked for once, together, when the batch ends, which
    // costs far less than one request per cell and paints the same pixels.
    class UpdateBatch
    {
    public:
        explicit UpdateBatch(BoardSurface &surface) : m_surface(surface) { ++m_surface.m_batchDepth; }
        ~UpdateBatch() { m_surface.endBatch(); }
        UpdateBatch(const UpdateBatch &) = delete;
        UpdateBatch &operator=(const UpdateBatch &) = delete;

    private:
        BoardSurface &m_surface;
    };

    // The cell shows sheet's source rectangle, copied opaque, at its top-left and
    // fill on the rest. source must lie inside sheet and be at most a cell in size;
    // an empty source fills the whole cell. The sheet is kept, not copied: a new
    // theme does not change the cells drawn from the old one.
    void setCell(int col, int row, const QImage &sheet, const QRect &source, QRgb fill);
    QRgb pixel(int x, int y) const;

    // The whole surface as it is shown, in Format_RGB32; outside the board it is black.
    // The focus frame is not part of it.
    QImage backBuffer() const;

    // The pointer is over board position (col, row), which may lie off the board:
    // the key cursor goes there and its frame hides.
    void followPointer(int col, int row);
    const KeyCursor &keyCursor() const { return m_cursor; }
    bool focusFrameShown() const;

    // The sheet cells are drawn from; assistive technology names the three
    // colours after it.
    void setThemeSheet(const QImage &sheet);
    QString colourName(int color) const { return ColourName(palette(), color); }
    Palette palette() const;
    // The colour of an empty cell, for the cells painted from now on.
    void setEmptyColor(QRgb color) { m_emptyColor = color; }

    // Paints each cell as its look says, asking for their repaint once, and for
    // a change of tile tells assistive technology their new names.
    void showCells(std::span<const CellLook> cells, CellChange change);
    // The group now marked, which assistive technology reads as the selection.
    // news: the key cursor has just come to it, so the cursor's cell tells it.
    void showGroup(const GroupMarks &group, bool news = false)
    {
        m_group = group;
        m_groupNews = news;
    }
    // Whether the cursor's cell tells its group: always while the pointer leads.
    bool groupIsNews() const { return m_groupNews || !m_cursor.isShown(); }
    // What the cells were last told to show, and the group last marked.
    const Board &shownBoard() const { return m_shown; }
    const GroupMarks &shownGroup() const { return m_group; }
    // The cell assistive technology is on while the board has the focus: the key
    // cursor's, or where the first arrow will show it.
    CellPos accessibleCell() const { return m_cursor.cell().value_or(KeyCursor::StartCell); }
    // While assistive technology listens and the board has the focus, that cell
    // tells news before its own description until the cursor moves on or the
    // board gets the focus back, and takes the focus again under a new
    // interface, which screen readers speak as a new focus. Qt 6.4 has no
    // announcement, and the description change it sends carries the object,
    // not the text, so Orca cannot say it. False when no one listens there.
    bool tell(const QString &news);
    // News the player must hear (a new game): it outlives the board's next
    // focus until a screen reader has read it there. A start-up can deal before
    // the window has the keys or the reader is connected, and the window
    // manager can take the focus away and give it back before a slow reader
    // has read the cell.
    void tellAtFocus(const QString &news);
    // Empty when nothing is being told.
    const QString &news() const { return m_news; }
    // The news as the cursor's cell reads it out to assistive technology.
    const QString &readNews() const;
    void forgetNews()
    {
        m_news.clear();
        m_newsUnheard = false;
    }
    // Space or Enter removed nothing: the cursor's cell says why.
    void nothingRemoved();
    // The hint has marked its group, whose first tile is anchor, and the group
    // has been shown. While the key cursor is shown it moves to the group's cell
    // nearest to it, so that Space removes what was told.
    void hintShown(CellPos anchor);
    // Where a jump or a step through the groups put the key cursor, or, when it
    // could not move, what stopped it.
    void cursorJumped(std::optional<CellPos> target, Jump jump);
    void groupStepped(std::optional<CellPos> target, bool wrapped, GroupOrder order);
    // What R, C and S read: the cursor's row or column, or the whole board.
    void tellRuns(BoardReading line, const std::vector<Run> &runs);
    void tellSummary(int score, const Tally &tally);

signals:
    // Pointer position in surface pixels, unrounded.
    void pointerMoved(double x, double y);
    // A left button pressed and released over the surface. A double-click is one
    // click, so it removes one group, not two.
    void clicked();
    // An arrow key put the key cursor on (col, row); Space and Enter are clicks.
    void keyCursorMoved(int col, int row);
    // Keys that move the cursor, read the board or ask for the hint; none
    // changes the board.
    void jumpPressed(Jump jump);
    void groupStepPressed(GroupOrder order);
    void readingPressed(BoardReading reading);
    void hintPressed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void scheduleRepaint(const QRect &area);
    void endBatch();
    void stepCursor(CursorStep direction);
    void plainKey(const QKeyEvent &event);
    void placeCursor(CellPos cell, const QString &news);
    // News on the cursor's cell that is not about its group.
    void tellAside(const QString &news);
    void notifyCursorFocus();
    void renewAccessibleCell();
    void paintCell(const CellLook &look);
    void cellChanged(int col, int row);
    bool paintDirect(QPainter &painter, const QRegion &region) const;
    void paintThrough(QPainter &painter, const QRegion &region) const;
    void compose(uchar *bits, qsizetype stride, const QPoint &offset, const QRect &area) const;
    const CellPicture &cellAt(int col, int row) const { return m_cells[std::size_t(row * BoardCols + col)]; }

    std::array<CellPicture, BoardCols * BoardRows> m_cells;
    // The last sheet that had to be made Format_RGB32, and what it became.
    qint64 m_convertedKey = 0;
    QImage m_converted;
    QList<QRect> m_held;
    int m_batchDepth = 0;
    ClickGesture m_gesture;
    KeyCursor m_cursor;
    FocusFrame *m_frame = nullptr;
    Board m_shown;
    GroupMarks m_group;
    bool m_groupNews = false;
    QRgb m_emptyColor = qRgb(0, 0, 0);
    QImage m_sheet;
    // Named only when asked: telling the built-in art needs a second copy of it.
    mutable std::optional<Palette> m_palette;
    QString m_news;
    mutable bool m_newsUnheard = false;
};

} // namespace Marbellan
