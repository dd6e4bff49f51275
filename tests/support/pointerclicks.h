#pragma once

#include <QApplication>
#include <QMouseEvent>

namespace Marbellan::Testing {

// Sends widget one mouse event with the left button, stamped at milliseconds.
inline void SendMouse(QWidget *widget, QEvent::Type type, QPoint at, quint64 milliseconds)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(milliseconds);
    QApplication::sendEvent(widget, &event);
}

// What a widget receives from a real double-click: a whole click, then a second
// press, the double-click event and a release.
inline void DoubleClick(QWidget *widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, 1000);
    SendMouse(widget, QEvent::MouseButtonRelease, at, 1080);
    SendMouse(widget, QEvent::MouseButtonPress, at, 1200);
    SendMouse(widget, QEvent::MouseButtonDblClick, at, 1200);
    SendMouse(widget, QEvent::MouseButtonRelease, at, 1280);
}

// What a widget receives from a click made just after a click on another window
// (a menu entry), which the toolkit pairs with it as a double-click.
inline void ClickPairedElsewhere(QWidget *widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, 1200);
    SendMouse(widget, QEvent::MouseButtonDblClick, at, 1200);
    SendMouse(widget, QEvent::MouseButtonRelease, at, 1280);
}

} // namespace Marbellan::Testing
