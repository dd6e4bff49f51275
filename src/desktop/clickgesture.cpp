/*
 * Turns left-button events into clicks: a press arms the gesture, and a release inside the area
 * completes it and keeps its time, against which the next double-click event is judged.
 */
#include "clickgesture.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace Marbellan {

void ClickGesture::press(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton)
        m_pressed = true;
}

void ClickGesture::doubleClick(const QMouseEvent &event)
{
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // A pair whose first press was made elsewhere finds no recent click here, so it arms a new
    // one.
    const bool secondHalf = m_lastClick && event.timestamp() >= *m_lastClick
                            && event.timestamp() - *m_lastClick <= interval;
    m_pressed = event.button() == Qt::LeftButton && !secondHalf;
}

bool ClickGesture::release(const QMouseEvent &event, const QRect &area)
{
    if (event.button() != Qt::LeftButton || !m_pressed)
        return false;
    // Disarmed before the area test, so a release outside drops the press too.
    m_pressed = false;
    if (!area.contains(event.position().toPoint()))
        return false;
    m_lastClick = event.timestamp();
    return true;
}

} // namespace Marbellan
