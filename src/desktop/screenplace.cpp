#include "screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Marbellan {

// Along one axis: the start that keeps [start, start + length) within
// [low, high), moved as little as it can; low wins when the span is too short.
// In 64 bits: a screen's edges may lie anywhere in the int range.
static qint64 within(qint64 start, qint64 length, qint64 low, qint64 high)
{
    return std::max(low, std::min(start, high - length));
}

static bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

QRect PlaceWithin(const QRect &wanted, const QRect &available, const QMargins &frame)
{
    // QRect's own width() and height() overflow for spans wider than an int holds,
    // as a screen reports under a scale factor of 0; such an area places nothing.
    const qint64 areaWidth = qint64(available.right()) - available.left() + 1;
    const qint64 areaHeight = qint64(available.bottom()) - available.top() + 1;
    if (available.isEmpty() || !fitsInt(areaWidth) || !fitsInt(areaHeight))
        return wanted;
    const qint64 outerLeft = qint64(wanted.left()) - frame.left();
    const qint64 outerTop = qint64(wanted.top()) - frame.top();
    const qint64 outerWidth = qint64(wanted.width()) + frame.left() + frame.right();
    const qint64 outerHeight = qint64(wanted.height()) + frame.top() + frame.bottom();
    const qint64 left = within(outerLeft, outerWidth, available.left(), available.left() + areaWidth);
    const qint64 top = within(outerTop, outerHeight, available.top(), available.top() + areaHeight);
    const qint64 x = wanted.left() + (left - outerLeft);
    const qint64 y = wanted.top() + (top - outerTop);
    // A window pushed past the end of the coordinates stays where it asked to be.
    if (!fitsInt(x) || !fitsInt(y) || !fitsInt(x + wanted.width()) || !fitsInt(y + wanted.height()))
        return wanted;
    return QRect(int(x), int(y), wanted.width(), wanted.height());
}

bool IsUsableScaleFactor(double factor)
{
    // Beyond this a window a thousand pixels wide no longer has a size in device
    // pixels that fits an int, and the toolkit shows nothing.
    constexpr double Largest = std::numeric_limits<int>::max() / 1024.0;
    return std::isfinite(factor) && factor > 0 && factor <= Largest;
}

QRect AvailableAreaAt(const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

static QMargins ownFrame(const QWidget *window)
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
    const QMargins own = ownFrame(window);
    if (!own.isNull() || !window)
        return own;
    return ownFrame(window->parentWidget() ? window->parentWidget()->window() : nullptr);
}

} // namespace Marbellan
