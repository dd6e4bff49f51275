#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace Marbellan {

// Where a window that wants the place `wanted` goes: there when it lies wholly
// within available, else moved as little as needed so that it does. frame is
// what the window manager adds around it; a window larger than the area keeps
// the area's top-left corner. An empty area, or one too wide for QRect to measure,
// leaves it at wanted.
QRect PlaceWithin(const QRect &wanted, const QRect &available, const QMargins &frame = {});

// Whether the toolkit can draw windows at this QT_SCALE_FACTOR: at zero, below,
// at infinity or not a number it divides by zero or overflows, and no window comes up.
bool IsUsableScaleFactor(double factor);

// The available area of the screen that holds point, else of the primary one.
QRect AvailableAreaAt(const QPoint &point);

// The frame a window manager put around window, or around its owner's window when
// window has not been shown yet; none before either has been.
QMargins FrameMargins(const QWidget *window);

} // namespace Marbellan
