#include "boardaccessible.h"

#include "boardsurface.h"
#include "constants.h"
#include "gamestate.h"
#include "themesheet.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <array>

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

QStringList ColourNamesFor(const QImage &sheet)
{
    static const QImage builtIn = BuiltInThemeSheet();
    if (sheet == builtIn)
        return {BoardText::tr("blue ringed planet"), BoardText::tr("banded orange giant"),
                BoardText::tr("pale cratered moon")};
    return {BoardText::tr("colour 1"), BoardText::tr("colour 2"), BoardText::tr("colour 3")};
}

QString MoveReport(int tiles, bool cleared, int score)
{
    //: Said after a move; %n is at least 2, %1 what the move scores.
    QString report = BoardText::tr("%n tiles removed, scoring %1.", nullptr, tiles).arg(PointsFor(tiles));
    if (cleared)
        report += u' ' + BoardText::tr("The board is clear: %1 bonus points.").arg(ClearBonus);
    return report + u' ' + BoardText::tr("The score is now %1.").arg(score);
}

namespace {

bool inCurrentGroup(const GameState &state, int col, int row)
{
    return state.GroupSize > 0 && state.GroupMask[col][row] == 1 && !state.Board.isEmptyAt(col, row);
}

// One position of the board. It holds no object of its own, so the board's
// interface keeps these and deletes them with itself.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CellAccessible(BoardSurface *surface, int col, int row) : m_surface(surface), m_col(col), m_row(row) {}

    bool isValid() const override { return m_surface && m_surface->game(); }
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
        const GameState &state = *m_surface->game();
        const bool empty = state.Board.isEmptyAt(m_col, m_row);
        if (kind == QAccessible::Name)
            return empty ? BoardText::tr("empty") : m_surface->colourName(state.Board.Color[m_col][m_row]);
        if (kind != QAccessible::Description)
            return {};
        if (const QString &report = m_surface->moveReport(); !report.isEmpty() && isCursorCell())
            return afterMove(report);
        return inCurrentGroup(state, m_col, m_row) ? groupText(state.GroupSize) : QString();
    }

    static QString groupText(int size)
    {
        if (size < MinGroupSize)
            return BoardText::tr("A single tile; it cannot be removed");
        return BoardText::tr("Group of %n tiles; a click scores %1", nullptr, size).arg(PointsFor(size));
    }

    // The move's report, then this cell's group as a step onto it tells it
    // (the name is said before the description): after a move no group is
    // marked until the cursor moves.
    QString afterMove(const QString &report) const
    {
        const GameState &state = *m_surface->game();
        if (state.Board.isEmptyAt(m_col, m_row))
            return report;
        GameState probe = state;
        probe.FindGroup(m_col, m_row, Search::Fresh);
        return report + u' ' + groupText(probe.GroupSize);
    }

    bool isCursorCell() const { return m_surface->keyCursor().cell() == CellPos{m_col, m_row}; }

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
        state.selectable = !m_surface->game()->Board.isEmptyAt(m_col, m_row);
        state.selected = isSelected();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return isValid() && inCurrentGroup(*m_surface->game(), m_col, m_row); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<BoardSurface> m_surface;
    int m_col;
    int m_row;
};

// The board surface as a table of 10 rows and 15 columns; the group under the
// pointer or the key cursor is its selection.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit BoardAccessible(BoardSurface *surface)
        : QAccessibleWidget(surface, QAccessible::Table, BoardText::tr("Board"))
    {
        m_cells.fill(0);
    }

    ~BoardAccessible() override
    {
        for (QAccessible::Id id : m_cells) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    BoardSurface *surface() const { return static_cast<BoardSurface *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return BoardText::tr("Board");
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return BoardCols * BoardRows; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        QAccessible::Id &id = m_cells[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new CellAccessible(surface(), index % BoardCols, index / BoardCols));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        auto *other = const_cast<QAccessibleInterface *>(child);
        const auto *cell = other ? other->tableCellInterface() : nullptr;
        if (!cell || other->parent() != this)
            return -1;
        return BoardCellIndex(cell->columnIndex(), cell->rowIndex());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = surface()->mapFromGlobal(QPoint(x, y));
        if (at.x() < 0 || at.y() < 0 || at.x() >= CellSize * BoardCols || at.y() >= CellSize * BoardRows)
            return nullptr;
        return cellAt(at.y() / CellSize, at.x() / CellSize);
    }
    QAccessibleInterface *focusChild() const override
    {
        const std::optional<CellPos> cursor = surface()->keyCursor().cell();
        if (!surface()->hasFocus() || !cursor)
            return nullptr;
        return cellAt(cursor->row, cursor->col);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= BoardRows || column < 0 || column >= BoardCols)
            return nullptr;
        return child(BoardCellIndex(column, row));
    }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        const GameState *state = surface()->game();
        for (int row = 0; state && row < BoardRows; ++row) {
            for (int col = 0; col < BoardCols; ++col) {
                if (inCurrentGroup(*state, col, row))
                    cells.append(cellAt(row, col));
            }
        }
        return cells;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QString columnDescription(int column) const override { return BoardText::tr("Column %1").arg(column + 1); }
    QString rowDescription(int row) const override { return BoardText::tr("Row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return BoardCols; }
    int rowCount() const override { return BoardRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection is the game's current group: only pointing or the keys change it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // Focusing the new interface is a change of focus that screen readers tell;
    // the focus given again to the object they are on is not.
    void renewCell(int index)
    {
        QAccessible::Id &id = m_cells[std::size_t(index)];
        if (id)
            QAccessible::deleteAccessibleInterface(id);
        id = 0;
    }

private:
    mutable std::array<QAccessible::Id, BoardCols * BoardRows> m_cells;
};

// The score panel: its text is the score, read as a value named "Score".
class ScorePanelAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ScorePanelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return BoardText::tr("Score");
        if (kind == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(kind);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return label()->text().toInt(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("Marbellan::BoardSurface"))
        return new BoardAccessible(static_cast<BoardSurface *>(object));
    if (className == QLatin1String("QLabel") && object->objectName() == QLatin1String(ScorePanelName))
        return new ScorePanelAccessible(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

void RenewCellAccessible(BoardSurface *surface, int index)
{
    if (auto *board = dynamic_cast<BoardAccessible *>(QAccessible::queryAccessibleInterface(surface)))
        board->renewCell(index);
}

void InstallBoardAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Marbellan
