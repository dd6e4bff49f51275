#include "focusframe.h"

#include "constants.h"

#include <QPainter>

namespace Marbellan {

FocusFrame::FocusFrame(QWidget *surface)
    : QWidget(surface)
{
    setObjectName(QStringLiteral("FocusFrame"));
    setFixedSize(CellSize, CellSize);
    // The pointer goes on talking to the surface below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::showAt(int col, int row)
{
    move(CellSize * col, CellSize * row);
    show();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    // White between two dark lines: plain to see on any tile and on empty space.
    QPainter painter(this);
    const QRect cell = rect();
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.drawRect(cell.adjusted(4, 4, -5, -5));
    painter.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(cell).adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace Marbellan
