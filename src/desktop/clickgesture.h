#pragma once

#include <QRect>

#include <optional>

class QMouseEvent;

namespace Marbellan {

// Tells a widget's click (a left press and a release still over it) from the second
// half of a double-click, which is no click. The toolkit also pairs a press with
// one just made on another window, such as the menu entry chosen a moment before:
// that pair's second press starts a click as usual.
class ClickGesture
{
public:
    void press(const QMouseEvent &event);
    void doubleClick(const QMouseEvent &event);
    // Whether this release ends a click on a widget covering area.
    bool release(const QMouseEvent &event, const QRect &area);

private:
    bool m_pressed = false;
    // When the last click here ended.
    std::optional<quint64> m_lastClick;
};

} // namespace Marbellan
