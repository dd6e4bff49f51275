/*
 * Undoes the sRGB curve on each channel, weighs the channels into one luminance and compares two
 * such values, so that a text colour can be chosen by its contrast with the background.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace Marbellan {

static double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

static double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColor(const QColor &preferred, const QColor &fallback, const QColor &background)
{
    const double first = ContrastRatio(preferred, background);
    if (first >= ReadableContrast)
        return preferred;
    const double second = ContrastRatio(fallback, background);
    // When both fall short, say at 3.0 and 4.0, the higher wins; a tie keeps preferred.
    return second >= ReadableContrast || second > first ? fallback : preferred;
}

} // namespace Marbellan
