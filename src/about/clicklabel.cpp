#include "clicklabel.h"

#include <QMouseEvent>

namespace Marbellan {

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    m_gesture.press(*event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_gesture.doubleClick(*event);
}

// The press grabbed the mouse for this label, so the release comes here even
// when it is elsewhere.
void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (m_gesture.release(*event, rect()))
        emit clicked();
}

} // namespace Marbellan
