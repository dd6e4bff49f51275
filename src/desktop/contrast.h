#pragma once

#include <QColor>

namespace Marbellan {

// The least contrast at which small text reads well: 4.5 to 1.
inline constexpr double ReadableContrast = 4.5;

// (L1 + 0.05) / (L2 + 0.05) of the two colours' relative luminances, the lighter
// on top: 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor &a, const QColor &b);

// preferred when it reads on background; else fallback when that does; else
// whichever of the two reads better.
QColor ReadableColor(const QColor &preferred, const QColor &fallback, const QColor &background);

} // namespace Marbellan
