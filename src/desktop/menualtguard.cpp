/*
 * Filters out Alt presses sent to a menu that was shown with Alt already down, and passes other
 * events on. Showing a menu sets the state; hiding that menu or releasing Alt clears it.
 */
#include "menualtguard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace Marbellan {

static bool isAltKey(const QEvent *event)
{
    return static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Alt;
}

bool MenuAltGuard::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        m_openedWithAlt = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier) ? menu : nullptr;
        break;
    case QEvent::Hide:
        // Another menu's hiding must not end the wait for the remembered one.
        if (menu == m_openedWithAlt)
            m_openedWithAlt = nullptr;
        break;
    case QEvent::KeyPress:
        // Held since before the menu opened: this press is the chord's own.
        return menu == m_openedWithAlt && isAltKey(event);
    case QEvent::KeyRelease:
        if (isAltKey(event))
            m_openedWithAlt = nullptr;
        break;
    default:
        break;
    }
    return false;
}

} // namespace Marbellan
