#include "boardaccessible.h"

#include "accessiblechildren.h"
#include "boardsurface.h"
#include "constants.h"
#include "gamestate.h"
#include "themesheet.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>


namespace Marbellan {

int BoardCellIndex(int col, int row)
{
    return row * BoardCols + col;
}

namespace {
// What the board says to assistive technology, in the player's language.
struct BoardText
{
    Q_DECLARE_TR_FUNCTIONS(Marbellan::BoardAccessible)
};
} // namespace

Palette PaletteOf(const QImage &sheet)
{
    static const QImage builtIn = BuiltInThemeSheet();
    return sheet == builtIn ? Palette::Planets : Palette::Numbered;
}

QString ColourName(Palette palette, int color)
{
    if (palette == Palette::Planets) {
        switch (color) {
        //: The blue ringed planet, in one word, as a cell's name.
        case 0: return BoardText::tr("blue");
        //: The banded orange giant, in one word, as a cell's name.
        case 1: return BoardText::tr("orange");
        //: The pale cratered moon, in one word, as a cell's name.
        case 2: return BoardText::tr("moon");
        }
    }
    switch (color) {
    case 0: return BoardText::tr("colour 1");
    case 1: return BoardText::tr("colour 2");
    case 2: return BoardText::tr("colour 3");
    }
    return {};
}

// English has no catalogue of its own to give "%n" its singular.
static QString tilesLeftText(int tilesLeft)
{
    if (tilesLeft == 1)
        return BoardText::tr("One tile left.");
    return BoardText::tr("%n tiles left.", nullptr, tilesLeft);
}

static QString scoreText(int score)
{
    //: The score now, after a move or in the summary.
    return BoardText::tr("Score %1.").arg(score);
}

QString MoveReport(int tiles, bool cleared, int columnsClosed, int tilesLeft, int score)
{
    //: Said first after a move; %n is at least 2, %1 what the move scores.
    QStringList report{BoardText::tr("%n removed, plus %1.", nullptr, tiles).arg(PointsFor(tiles)), scoreText(score)};
    if (cleared)
        report.append(BoardText::tr("The board is clear: %1 bonus points.").arg(ClearBonus));
    else
        report.append(tilesLeftText(tilesLeft));
    if (columnsClosed == 1)
        report.append(BoardText::tr("One column closed up."));
    else if (columnsClosed > 1)
        report.append(BoardText::tr("%n columns closed up.", nullptr, columnsClosed));
    return report.join(u' ');
}

QString GroupText(int size)
{
    if (size < MinGroupSize) {
        //: A tile with no neighbour of its colour, which cannot be removed.
        return BoardText::tr("Single tile.");
    }
    //: %n is the group's size, at least 2; %1 what removing it scores.
    return BoardText::tr("Group of %n, scores %1.", nullptr, size).arg(PointsFor(size));
}

static QString runText(Palette palette, const Run &run)
{
    if (run.color == EmptyMark) {
        //: In a row or column read aloud: %n empty cells side by side.
        return BoardText::tr("%n empty", nullptr, run.count);
    }
    if (palette == Palette::Numbered) {
        //: In a row or column read aloud: %n tiles of colour %1 side by side.
        return BoardText::tr("%n of colour %1", nullptr, run.count).arg(run.color + 1);
    }
    switch (run.color) {
    //: In a row or column read aloud: %n blue planets side by side.
    case 0: return BoardText::tr("%n blue", nullptr, run.count);
    //: In a row or column read aloud: %n orange giants side by side.
    case 1: return BoardText::tr("%n orange", nullptr, run.count);
    }
    if (run.count == 1) {
        //: In a row or column read aloud: one moon between other colours or empty cells.
        return BoardText::tr("1 moon");
    }
    //: In a row or column read aloud: %n moons side by side.
    return BoardText::tr("%n moons", nullptr, run.count);
}

static QString joinedRuns(Palette palette, const std::vector<Run> &runs)
{
    QStringList texts;
    for (const Run &run : runs)
        texts.append(runText(palette, run));
    return texts.join(QStringLiteral(", "));
}

QString RunsNews(Palette palette, BoardReading line, int index, const std::vector<Run> &runs)
{
    if (line == BoardReading::Column) {
        //: The C key: %1 is the column (1 to 15), %2 its runs from the top.
        return BoardText::tr("Column %1: %2.").arg(index + 1).arg(joinedRuns(palette, runs));
    }
    //: The R key: %1 is the row (1 to 10), %2 its runs from the left.
    return BoardText::tr("Row %1: %2.").arg(index + 1).arg(joinedRuns(palette, runs));
}

QString SummaryNews(Palette palette, int score, const Tally &tally)
{
    QStringList parts{scoreText(score), tilesLeftText(tally.tilesLeft)};
    //: In the summary: how many columns still hold a tile.
    parts.append(BoardText::tr("Columns: %1.").arg(tally.columns));
    std::vector<Run> colours;
    for (int color = 0; color < ColorCount; ++color) {
        if (const int tiles = tally.tiles[std::size_t(color)]; tiles > 0)
            colours.push_back({color, tiles});
    }
    if (!colours.empty())
        parts.append(joinedRuns(palette, colours) + u'.');
    return parts.join(u' ');
}

QString KeyListNews()
{
    //: The F1 key on the board. Name the keys as the keyboards of your language print them.
    return BoardText::tr("Keys: arrows step; Shift and an arrow, next colour; Home, End, Page Up, Page Down, the "
                         "ends; Tab, Shift Tab, groups from the largest; R row; C column; S summary; H hint; Space "
                         "removes; F1 this list.");
}

QString JumpEdgeNews(Jump jump)
{
    switch (jump) {
    case Jump::RowStart:
    case Jump::ColourLeft: return EdgeNews(CursorStep::Left);
    case Jump::RowEnd:
    case Jump::ColourRight: return EdgeNews(CursorStep::Right);
    case Jump::ColumnTop:
    case Jump::ColourUp: return EdgeNews(CursorStep::Up);
    case Jump::ColumnBottom:
    case Jump::ColourDown: return EdgeNews(CursorStep::Down);
    }
    return {};
}

QString GroupStepNews(GroupOrder order, bool anyGroup)
{
    if (!anyGroup) {
        //: Tab on a board where no group can be removed.
        return BoardText::tr("No groups left.");
    }
    if (order == GroupOrder::Next) {
        //: Tab past the smallest group, back to the first.
        return BoardText::tr("Back to the largest group.");
    }
    //: Shift+Tab past the largest group, back to the last.
    return BoardText::tr("Back to the smallest group.");
}

QString NewGameNews(int score)
{
    //: Told on the cell under the key cursor when a game starts; %1 is the score, 0.
    return BoardText::tr("New game, score %1.").arg(score);
}

QString EdgeNews(CursorStep direction)
{
    switch (direction) {
    //: An arrow key pressed against the edge of the board.
    case CursorStep::Left: return BoardText::tr("Left edge.");
    case CursorStep::Right: return BoardText::tr("Right edge.");
    case CursorStep::Up: return BoardText::tr("Top edge.");
    case CursorStep::Down: return BoardText::tr("Bottom edge.");
    }
    return {};
}

QString NothingRemovedNews(bool emptyCell)
{
    if (emptyCell) {
        //: Space or Enter on an empty cell.
        return BoardText::tr("Nothing removed: the cell is empty.");
    }
    //: Space or Enter on a single tile; the cell's description then says why.
    return BoardText::tr("Nothing removed.");
}

static QString placeText(int col, int row)
{
    //: The end of every cell's description: its column (1 to 15) and row (1 to 10).
    return BoardText::tr("Column %1, row %2").arg(col + 1).arg(row + 1);
}

QString HintHereNews()
{
    //: Told on the cell the hint moved the key cursor to; its group follows.
    return BoardText::tr("Hint: the largest group.");
}

namespace {

bool inCurrentGroup(const BoardSurface &surface, int col, int row)
{
    return surface.shownGroup().size > 0 && surface.shownGroup().contains({col, row});
}

// One position of the board. It holds no object of its own, so the board's
// interface keeps these and deletes them with itself.
class CellAccessible : public QAccessibleInterface
{
public:
    CellAccessible(BoardSurface *surface, int col, int row) : m_surface(surface), m_col(col), m_row(row) {}

    bool isValid() const override { return bool(m_surface); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_surface ? m_surface->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_surface); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        const Board &shown = m_surface->shownBoard();
        const bool empty = shown.isEmptyAt(m_col, m_row);
        if (kind == QAccessible::Name)
            return empty ? BoardText::tr("empty") : m_surface->colourName(shown.Color[m_col][m_row]);
        if (kind != QAccessible::Description)
            return {};
        QStringList parts;
        const bool cursorCell = isCursorCell();
        if (cursorCell && !m_surface->readNews().isEmpty())
            parts.append(m_surface->news());
        if (const QString group = ownGroup(cursorCell); !group.isEmpty())
            parts.append(group);
        parts.append(placeText(m_col, m_row));
        return parts.join(u' ');
    }

    // The cell's group as a step onto it tells it, and only the first step onto
    // it: a step within the group says the cell alone. News about a move or a
    // new game tells the group under the cursor even before anything marks it.
    QString ownGroup(bool cursorCell) const
    {
        const GroupMarks &group = m_surface->shownGroup();
        if (inCurrentGroup(*m_surface, m_col, m_row)) {
            if (cursorCell && !m_surface->groupIsNews())
                return {};
            return GroupText(group.size);
        }
        const Board &shown = m_surface->shownBoard();
        if (!cursorCell || group.size > 0 || m_surface->news().isEmpty() || shown.isEmptyAt(m_col, m_row))
            return {};
        return GroupText(GroupSizeAt(shown, {m_col, m_row}));
    }

    bool isCursorCell() const { return m_surface->accessibleCell() == CellPos{m_col, m_row}; }

    QRect rect() const override
    {
        if (!m_surface)
            return {};
        const QRect cell(CellSize * m_col, CellSize * m_row, CellSize, CellSize);
        return QRect(m_surface->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.focused = m_surface->hasFocus() && isCursorCell();
        state.selectable = !m_surface->shownBoard().isEmptyAt(m_col, m_row);
        state.selected = inCurrentGroup(*m_surface, m_col, m_row);
        return state;
    }

private:
    QPointer<BoardSurface> m_surface;
    int m_col;
    int m_row;
};

// The board surface as a panel of 150 cells, row by row; the group under the
// pointer or the key cursor is selected. It is not a table: a screen reader
// reads a table's whole row whenever the row changes, 15 names before the
// cell's own, so each cell says its column and row instead.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(BoardSurface *surface)
        : QAccessibleWidget(surface, QAccessible::Grouping)
    {
    }

    BoardSurface *surface() const { return static_cast<BoardSurface *>(widget()); }

    // The board is described, not named: a screen reader says a named panel
    // before the cell whenever the focus comes from a menu or a window, and the
    // cell is what the player wants to hear first.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return BoardText::tr("Board");
        if (kind == QAccessible::Name)
            return {};
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return m_cells.count(); }
    QAccessibleInterface *child(int index) const override
    {
        return m_cells.at(index, [&] { return new CellAccessible(surface(), index % BoardCols, index / BoardCols); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_cells.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = surface()->mapFromGlobal(QPoint(x, y));
        if (at.x() < 0 || at.y() < 0 || at.x() >= CellSize * BoardCols || at.y() >= CellSize * BoardRows)
            return nullptr;
        return child(BoardCellIndex(at.x() / CellSize, at.y() / CellSize));
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!surface()->hasFocus())
            return nullptr;
        const CellPos cell = surface()->accessibleCell();
        return child(BoardCellIndex(cell.col, cell.row));
    }

    // Focusing the new interface is a change of focus that screen readers tell;
    // the focus given again to the object they are on is not.
    void renewCell(int index) { m_cells.renew(index); }

private:
    AccessibleChildren m_cells{BoardCols * BoardRows};
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("Marbellan::BoardSurface"))
        return new BoardAccessible(static_cast<BoardSurface *>(object));
    return nullptr;
}

} // namespace

QString HintNews(const QString &colour, CellPos cell, int size)
{
    //: %1 is the colour of the hinted group, %2 and %3 its column and row.
    return BoardText::tr("Hint: %1 at column %2, row %3.").arg(colour).arg(cell.col + 1).arg(cell.row + 1) + u' '
           + GroupText(size);
}

void RenewCellAccessible(BoardSurface *surface, int index)
{
    if (auto *board = dynamic_cast<BoardAccessible *>(QAccessible::queryAccessibleInterface(surface)))
        board->renewCell(index);
}

void InstallBoardAccessibility()
{
    InstallAccessibleFactory(accessibleFor);
}

} // namespace Marbellan
