#include "clicklabel.h"

#include <QMouseEvent>

namespace Marbellan {

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    m_leftPressed = false;
}

// The press grabbed the mouse for this label, so the release comes here even
// when it is elsewhere.
void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace Marbellan
