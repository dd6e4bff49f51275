#pragma once

// What a keyboard player and a screen reader see of the key cursor: the cell
// the board's accessibility reports focused, and the focus frame drawn above
// the board; and the board's own picture beneath that frame.
#include "gamestate.h"
#include "windowsight.h"

#include <QAccessible>
#include <QImage>
#include <QWidget>

#include <optional>

namespace Marbellan::Testing {

// The one cell whose accessible state is focused; nothing when none is, or more than one.
inline std::optional<CellPos> SeenFocusCell(const QWidget &window)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(SurfaceOf(window));
    std::optional<CellPos> focused;
    for (int i = 0; i < BoardCols * BoardRows; ++i) {
        if (!board->child(i)->state().focused)
            continue;
        if (focused)
            return std::nullopt;
        focused = CellPos{i % BoardCols, i / BoardCols};
    }
    return focused;
}

// The focus frame, found as any child of the surface is.
inline QWidget *FocusFrameOf(const QWidget &window)
{
    return SurfaceOf(window)->findChild<QWidget *>(QStringLiteral("FocusFrame"));
}

// The cell the shown focus frame lies over; nothing while it is hidden.
inline std::optional<CellPos> FrameCell(const QWidget &window)
{
    const QWidget *frame = FocusFrameOf(window);
    if (!frame->isVisible())
        return std::nullopt;
    return CellPos{frame->x() / CellSize, frame->y() / CellSize};
}

// The surface as it paints itself, without the frame above it, in Format_RGB32.
inline QImage PictureUnderFrame(const QWidget &window)
{
    QWidget *surface = SurfaceOf(window);
    QImage picture(surface->size(), QImage::Format_RGB32);
    surface->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return picture;
}

} // namespace Marbellan::Testing
