#include "boardkeys.h"

#include "boardsurface.h"

#include <QKeyEvent>

#include <utility>

namespace Marbellan {

BoardKeys::BoardKeys(BoardSurface *surface)
    : QObject(surface)
    , m_surface(surface)
{
    // Seen before QWidget::event, which would move the focus on at Tab.
    surface->installEventFilter(this);
}

static std::optional<CursorStep> arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left: return CursorStep::Left;
    case Qt::Key_Right: return CursorStep::Right;
    case Qt::Key_Up: return CursorStep::Up;
    case Qt::Key_Down: return CursorStep::Down;
    default: return std::nullopt;
    }
}

static Jump colorJump(CursorStep step)
{
    switch (step) {
    case CursorStep::Left: return Jump::ColorLeft;
    case CursorStep::Right: return Jump::ColorRight;
    case CursorStep::Up: return Jump::ColorUp;
    case CursorStep::Down: return Jump::ColorDown;
    }
    return Jump::ColorRight;
}

static std::optional<Jump> endJump(int key)
{
    switch (key) {
    case Qt::Key_Home: return Jump::RowStart;
    case Qt::Key_End: return Jump::RowEnd;
    case Qt::Key_PageUp: return Jump::ColumnTop;
    case Qt::Key_PageDown: return Jump::ColumnBottom;
    default: return std::nullopt;
    }
}

static std::optional<BoardReading> readingKey(int key)
{
    switch (key) {
    case Qt::Key_R: return BoardReading::Row;
    case Qt::Key_C: return BoardReading::Column;
    case Qt::Key_S: return BoardReading::Summary;
    case Qt::Key_B: return BoardReading::Board;
    case Qt::Key_G: return BoardReading::Groups;
    case Qt::Key_W: return BoardReading::Removal;
    default: return std::nullopt;
    }
}

bool BoardKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_surface && event->type() == QEvent::KeyPress && takeKey(static_cast<QKeyEvent &>(*event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// False for the keys that belong to the window and its menus.
bool BoardKeys::takeKey(const QKeyEvent &event)
{
    const bool afterJoin = std::exchange(m_afterJoin, false);
    if (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    const bool plain = !(event.modifiers() & Qt::ShiftModifier);
    const int key = event.key();
    const auto step = arrowStep(key);
    // The board is the only place in the window that takes keys, so Tab has
    // nowhere else to take the focus: it walks the groups.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        emit groupStepPressed(key == Qt::Key_Backtab || !plain ? GroupOrder::Previous : GroupOrder::Next);
    else if (step && plain)
        stepCursor(*step);
    else if (step)
        emit jumpPressed(colorJump(*step));
    else if (key == Qt::Key_J)
        pressJoin(!plain ? JoinStep::NextColor : afterJoin ? JoinStep::Next : JoinStep::Best);
    else if (plain)
        plainKey(event);
    else
        shiftedKey(event);
    // Everything else, other letters too, does nothing on the board.
    return true;
}

// A key without Shift, other than an arrow.
void BoardKeys::plainKey(const QKeyEvent &event)
{
    const int key = event.key();
    if (const auto jump = endJump(key)) {
        emit jumpPressed(*jump);
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A held key is one click, as a held button is.
        if (!event.isAutoRepeat())
            emit removePressed();
    } else if (const auto reading = readingKey(key)) {
        emit readingPressed(*reading);
    } else if (key == Qt::Key_H) {
        // The same key in every language, unlike the menu's access key.
        if (!event.isAutoRepeat())
            emit hintPressed();
    } else if (key == Qt::Key_F1) {
        emit keyListPressed();
    } else if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        emit rankPressed(key - Qt::Key_0);
    }
}

void BoardKeys::pressJoin(JoinStep step)
{
    m_afterJoin = true;
    emit joinPressed(step);
}

// A key with Shift, other than an arrow or Tab.
void BoardKeys::shiftedKey(const QKeyEvent &event)
{
    if (event.key() == Qt::Key_R)
        emit nextLinePressed(BoardReading::Row);
    else if (event.key() == Qt::Key_C)
        emit nextLinePressed(BoardReading::Column);
}

void BoardKeys::stepCursor(CursorStep direction)
{
    if (!m_cursor.step(direction)) {
        emit edgeMet(direction);
        return;
    }
    const CellPos cell = *m_cursor.cell();
    m_surface->showFocusFrame(cell);
    emit stepped(cell.col, cell.row);
    emit cursorMoved();
}

void BoardKeys::followPointer(int col, int row)
{
    const std::optional<CellPos> before = m_cursor.cell();
    m_cursor.followPointer(col, row);
    m_surface->showFocusFrame(std::nullopt);
    if (m_cursor.cell() != before) {
        m_afterJoin = false;
        emit cursorMoved();
    }
}

void BoardKeys::moveTo(CellPos cell)
{
    m_cursor.moveTo(cell);
    m_surface->showFocusFrame(cell);
}

void BoardKeys::hintShown(const GroupMarks &group)
{
    if (m_cursor.isShown())
        moveTo(NearestMarkedCell(group, *m_cursor.cell()));
}

} // namespace Marbellan
