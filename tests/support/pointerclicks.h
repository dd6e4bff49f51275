#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace Marbellan::Testing {

// What a widget receives from a real double-click: a whole click, then a second
// press, the double-click event and a release.
inline void DoubleClick(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &doubleClick);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace Marbellan::Testing
