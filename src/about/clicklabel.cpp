#include "clicklabel.h"

#include <QMouseEvent>

namespace Marbellan {

// The press grabbed the mouse for this label, so only the release needs checking.
void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace Marbellan
