#pragma once

// Only for tests linked with Qt's private Gui headers (Qt6::GuiPrivate).
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace Marbellan::Testing {

// Accessibility on or off, as a screen reader that starts or ends listening
// turns it. The public QAccessible::setActive only tells observers; the
// platform's switch is private.
inline bool setListening(bool on)
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        return false;
    platform->setActive(on);
    return QAccessible::isActive() == on;
}

} // namespace Marbellan::Testing
