#include "boardaccessible.h"

#include "accessiblechildren.h"
#include "boardnarrator.h"
#include "constants.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace Marbellan {

int BoardCellIndex(CellPos cell)
{
    return cell.row * BoardCols + cell.col;
}

namespace {

// One position of the board. It holds no object of its own, so the board's
// interface keeps these and deletes them with itself.
class CellAccessible : public QAccessibleInterface
{
public:
    CellAccessible(BoardNarrator *narrator, CellPos cell) : m_narrator(narrator), m_cell(cell) {}

    bool isValid() const override { return bool(m_narrator); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_narrator ? m_narrator->board()->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_narrator ? QAccessible::queryAccessibleInterface(m_narrator->board()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return m_narrator->cellName(m_cell);
        if (kind == QAccessible::Description)
            return m_narrator->cellDescription(m_cell);
        return {};
    }

    QRect rect() const override
    {
        if (!m_narrator)
            return {};
        const QRect cell(CellSize * m_cell.col, CellSize * m_cell.row, CellSize, CellSize);
        return QRect(m_narrator->board()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.focused = m_narrator->isFocusCell(m_cell);
        state.selectable = m_narrator->holdsTile(m_cell);
        state.selected = m_narrator->isMarked(m_cell);
        return state;
    }

private:
    QPointer<BoardNarrator> m_narrator;
    CellPos m_cell;
};

// The board surface as a panel of 150 cells, row by row; the group under the
// pointer or the key cursor is selected. It is not a table: a screen reader
// reads a table's whole row whenever the row changes, 15 names before the
// cell's own, so each cell says its column and row instead.
class BoardAccessible : public QAccessibleWidget
{
public:
    BoardAccessible(QWidget *board, BoardNarrator *narrator)
        : QAccessibleWidget(board, QAccessible::Grouping)
        , m_narrator(narrator)
    {
    }

    // The board is described, not named: a screen reader says a named panel
    // before the cell whenever the focus comes from a menu or a window, and the
    // cell is what the player wants to hear first.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return BoardDescription();
        if (kind == QAccessible::Name)
            return {};
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return m_cells.count(); }
    QAccessibleInterface *child(int index) const override
    {
        return m_cells.at(index, [&] { return new CellAccessible(m_narrator, {index % BoardCols, index / BoardCols}); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_cells.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        if (at.x() < 0 || at.y() < 0 || at.x() >= CellSize * BoardCols || at.y() >= CellSize * BoardRows)
            return nullptr;
        return child(BoardCellIndex({at.x() / CellSize, at.y() / CellSize}));
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!widget()->hasFocus() || !m_narrator)
            return nullptr;
        return child(BoardCellIndex(m_narrator->focusCell()));
    }

    void renewCell(int index) { m_cells.renew(index); }

private:
    QPointer<BoardNarrator> m_narrator;
    AccessibleChildren m_cells{BoardCols * BoardRows};
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className != QLatin1String("Marbellan::BoardSurface"))
        return nullptr;
    auto *board = static_cast<QWidget *>(object);
    auto *narrator = board->findChild<BoardNarrator *>(QString(), Qt::FindDirectChildrenOnly);
    return narrator ? new BoardAccessible(board, narrator) : nullptr;
}

void updateCell(QWidget *board, CellPos cell, QAccessible::Event kind)
{
    QAccessibleEvent event(board, kind);
    event.setChild(BoardCellIndex(cell));
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallBoardAccessibility()
{
    InstallAccessibleFactory(accessibleFor);
}

void RenewCellAccessible(QWidget *board, CellPos cell)
{
    if (auto *interface = dynamic_cast<BoardAccessible *>(QAccessible::queryAccessibleInterface(board)))
        interface->renewCell(BoardCellIndex(cell));
}

void CellNameChanged(QWidget *board, CellPos cell)
{
    updateCell(board, cell, QAccessible::NameChanged);
}

void CellFocused(QWidget *board, CellPos cell)
{
    updateCell(board, cell, QAccessible::Focus);
}

} // namespace Marbellan
