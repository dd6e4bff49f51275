/*
 * Chooses a readable colour by turning each one into linear light, weighting that into a single
 * luminance and comparing luminances as a ratio.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace Marbellan {

static double Linear(double channel)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

static double Luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColor(const QColor &preferred, const QColor &fallback, const QColor &background)
{
    const double first = ContrastRatio(preferred, background);
    if (first >= ReadableContrast)
        return preferred;
    const double second = ContrastRatio(fallback, background);
    // When neither reaches 4.5, the higher ratio wins: 2.0 for preferred against 3.0 picks
    // fallback, and a tie keeps preferred.
    return second >= ReadableContrast || second > first ? fallback : preferred;
}

} // namespace Marbellan
