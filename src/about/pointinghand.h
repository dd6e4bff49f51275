#pragma once

#include <QCursor>
#include <QPoint>

namespace Marbellan {

// The tip of the raised index finger.
constexpr QPoint PointingHandHotSpot{12, 1};
constexpr int PointingHandSize = 32;

// A 32 x 32 hand with the index finger raised, drawn here rather than taken from
// the cursor theme so it looks the same everywhere.
QPixmap PointingHandPicture();
QCursor PointingHandCursor();

} // namespace Marbellan
