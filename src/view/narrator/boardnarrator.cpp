#include "boardnarrator.h"

#include "boardaccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace Marbellan {

BoardNarrator::BoardNarrator(QWidget *board, const KeyCursor &cursor)
    : QObject(board)
    , m_board(board)
    , m_cursor(cursor)
{
    // Nothing is shown yet: every cell is empty.
    for (auto &column : m_shown.Color)
        column.fill(EmptyMark);
    for (auto &column : m_shown.Phase)
        column.fill(EmptyMark);
    board->installEventFilter(this);
    InstallBoardAccessibility();
}

void BoardNarrator::setThemeSheet(const QImage &sheet)
{
    m_sheet = sheet;
    m_palette.reset();
}

Palette BoardNarrator::palette() const
{
    if (!m_palette)
        m_palette = PaletteOf(m_sheet);
    return *m_palette;
}

void BoardNarrator::show(const BoardUpdate &update)
{
    showCells(update.cells(), update.change);
    m_group = update.group;
    m_groupNews = update.groupNews;
}

void BoardNarrator::showCells(std::span<const CellLook> cells, CellChange change)
{
    for (const CellLook &look : cells) {
        m_shown.Color[look.cell.col][look.cell.row] = static_cast<std::int8_t>(look.color);
        m_shown.Phase[look.cell.col][look.cell.row] = look.phase;
    }
    // An animation frame changes no tile, and a screen reader must not hear it.
    // Asking for the event's interface would build the cells' interfaces even
    // when no one listens.
    if (change != CellChange::Tile || !QAccessible::isActive())
        return;
    for (const CellLook &look : cells)
        CellNameChanged(m_board, look.cell);
}

bool BoardNarrator::listening() const
{
    return m_board->hasFocus() && QAccessible::isActive();
}

bool BoardNarrator::tell(const QString &news, Around around)
{
    forgetNews();
    if (!listening())
        return false;
    m_news = news;
    m_newsAround = around;
    renewFocusCell();
    notifyCursorFocus();
    return true;
}

void BoardNarrator::tellAside(const QString &news)
{
    m_groupNews = false;
    tell(news);
}

void BoardNarrator::forgetNews()
{
    m_news.clear();
    m_newsAround = Around::Cell;
    m_newsUnheard = false;
}

void BoardNarrator::newGame()
{
    const QString news = NewGameNews(0);
    tell(news);
    m_news = news;
    m_newsUnheard = true;
}

bool BoardNarrator::tellRemoval(const Removal &removal)
{
    return tell(MoveReport(removal));
}

void BoardNarrator::tellRefusal(Refusal refusal)
{
    if (!m_cursor.isShown())
        return;
    // The group says why.
    m_groupNews = true;
    tell(NothingRemovedNews(refusal == Refusal::NoTile));
}

void BoardNarrator::tellJump(bool landed, Jump jump)
{
    if (landed)
        cursorMoved();
    else
        tellAside(JumpEdgeNews(jump));
}

void BoardNarrator::tellGroupStep(bool landed, bool wrapped, GroupOrder order)
{
    if (!landed)
        tellAside(GroupStepNews(order, false));
    else if (wrapped)
        tell(GroupStepNews(order, true));
    else
        cursorMoved();
}

void BoardNarrator::tellHint(CellPos anchor)
{
    if (m_cursor.isShown())
        tell(HintHereNews());
    else
        tell(HintNews(ColorName(palette(), m_shown.Color[anchor.col][anchor.row]), anchor, m_group.size));
}

void BoardNarrator::tellRuns(BoardReading line, const std::vector<Run> &runs)
{
    const CellPos cell = focusCell();
    tellAside(RunsNews(palette(), line, line == BoardReading::Column ? cell.col : cell.row, runs));
}

void BoardNarrator::tellNextLine(BoardReading line, const std::vector<Run> &runs)
{
    const CellPos cell = focusCell();
    tell(RunsNews(palette(), line, line == BoardReading::Column ? cell.col : cell.row, runs));
}

void BoardNarrator::tellSummary(int score, const Tally &tally)
{
    tellAside(SummaryNews(palette(), score, tally));
}

void BoardNarrator::tellBoard(const std::vector<RowOfRuns> &rows)
{
    m_groupNews = false;
    tell(BoardNews(palette(), rows), Around::Nothing);
}

void BoardNarrator::tellGroups(const std::vector<GroupSpot> &groups)
{
    tellAside(GroupsNews(palette(), groups, m_shown));
}

void BoardNarrator::tellGroupReached(bool landed, int groups)
{
    if (landed)
        cursorMoved();
    else
        tellAside(NoSuchGroupNews(groups));
}

void BoardNarrator::tellRemovalOutlook(const RemovalOutlook &outlook)
{
    if (const auto *survey = std::get_if<RemovalSurvey>(&outlook)) {
        tellAside(RemovalOutlookNews(palette(), *survey));
        return;
    }
    const bool empty = std::get<Refusal>(outlook) == Refusal::NoTile;
    // A single tile's group says why.
    m_groupNews = !empty;
    tell(NothingToRemoveNews(empty));
}

void BoardNarrator::tellJoin(const JoinAnswer &joined)
{
    if (!joined.color)
        tellAside(GroupStepNews(GroupOrder::Next, false));
    else if (!joined.landed)
        tellAside(NothingGrowsNews(ColorName(palette(), *joined.color)));
    else
        tell(JoinNews(ColorName(palette(), *joined.color), joined.largestAfter, joined.largestBefore));
}

void BoardNarrator::tellEdge(CursorStep direction)
{
    tellAside(EdgeNews(direction));
}

void BoardNarrator::tellKeyList()
{
    tellAside(KeyListNews());
}

void BoardNarrator::cursorMoved()
{
    forgetNews();
    if (m_toldCell == focusCell())
        renewFocusCell();
    notifyCursorFocus();
}

bool BoardNarrator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_board && event->type() == QEvent::FocusIn)
        focusReturned();
    return QObject::eventFilter(watched, event);
}

// Back from a window over it, a screen reader should be on the cursor's cell,
// not on the board as a whole, which Qt tells it has the focus after this; and
// on a new interface, since it may already have put itself on the old one
// silently and would not speak that again. What was news before the window
// opened is news no more, unless no one has heard it yet; the group under the
// cursor is told again.
void BoardNarrator::focusReturned()
{
    if (!m_newsUnheard)
        m_news.clear();
    m_groupNews = true;
    if (!QAccessible::isActive())
        return;
    renewFocusCell();
    QMetaObject::invokeMethod(this, &BoardNarrator::notifyCursorFocus, Qt::QueuedConnection);
}

void BoardNarrator::notifyCursorFocus()
{
    // Only the focus widget may say where the focus is; a pointer sweeping over an
    // inactive window must not pull a screen reader there.
    if (!listening())
        return;
    m_toldCell = focusCell();
    CellFocused(m_board, *m_toldCell);
}

void BoardNarrator::renewFocusCell()
{
    RenewCellAccessible(m_board, focusCell());
}

QString BoardNarrator::cellName(CellPos cell) const
{
    return CellName(palette(), m_shown.Color[cell.col][cell.row]);
}

QString BoardNarrator::cellDescription(CellPos cell)
{
    QStringList parts;
    const bool cursorCell = cell == focusCell();
    if (cursorCell && !m_news.isEmpty()) {
        if (m_board->hasFocus())
            m_newsUnheard = false;
        if (m_newsAround == Around::Nothing)
            return m_news;
        parts.append(m_news);
    }
    if (const QString group = groupText(cell, cursorCell); !group.isEmpty())
        parts.append(group);
    parts.append(PlaceText(cell));
    return parts.join(u' ');
}

// The cell's group as a step onto it tells it, and only the first step onto
// it: a step within the group says the cell alone. News about a move or a new
// game tells the group under the cursor even before anything marks it.
QString BoardNarrator::groupText(CellPos cell, bool cursorCell) const
{
    if (isMarked(cell)) {
        if (cursorCell && !groupIsNews())
            return {};
        return GroupText(m_group.size);
    }
    if (!cursorCell || m_group.size > 0 || m_news.isEmpty() || !holdsTile(cell))
        return {};
    return GroupText(GroupSizeAt(m_shown, cell));
}

} // namespace Marbellan
