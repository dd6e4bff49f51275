#include "screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Marbellan {

// Along one axis: the start that keeps [start, start + length) within
// [low, high), moved as little as it can; low wins when the span is too short.
static int Within(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

QRect PlaceWithin(const QRect &wanted, const QRect &available, const QMargins &frame)
{
    if (available.isEmpty())
        return wanted;
    const QRect outer = wanted.marginsAdded(frame);
    const int left = Within(outer.left(), outer.width(), available.left(), available.left() + available.width());
    const int top = Within(outer.top(), outer.height(), available.top(), available.top() + available.height());
    return wanted.translated(left - outer.left(), top - outer.top());
}

QRect AvailableAreaAt(const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

static QMargins OwnFrame(const QWidget *window)
{
    if (!window || !window->isVisible())
        return {};
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QMargins FrameMargins(const QWidget *window)
{
    const QMargins own = OwnFrame(window);
    if (!own.isNull() || !window)
        return own;
    return OwnFrame(window->parentWidget() ? window->parentWidget()->window() : nullptr);
}

} // namespace Marbellan
