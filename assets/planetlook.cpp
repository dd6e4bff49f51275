/*
 * Describes three planets as settings and small functions for PlanetRenderer, which calls the
 * surface function for points on the sphere and the ring function for distances in the ring plane.
 * Surfaces are computed from longitude and height, with no stored picture. To look the same after
 * half a turn they use longitude in even multiples inside sines, through halfTurnLongitude, or as
 * pairs of opposite craters; a new feature has to keep that repeat too.
 */
#include "planetlook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Marbellan::Art {

namespace {

constexpr double Pi = std::numbers::pi;

double longitude(Vec3 q)
{
    return std::atan2(q.x, q.z);
}

// Longitude folded into one half-turn, centred on 0, so that a feature placed
// here appears twice, half a turn apart.
double halfTurnLongitude(Vec3 q, double centre)
{
    // remainder gives a value from -Pi/2 to Pi/2: longitude 3.0 with centre 0 becomes about -0.14,
    // close to the feature's second copy.
    return std::remainder(longitude(q) - centre, Pi);
}

// 1 inside an oval spot centred on (lon, y), fading to 0 at its edge.
double oval(Vec3 q, double lon, double y, double halfWidth, double halfHeight)
{
    const double du = halfTurnLongitude(q, lon) / halfWidth;
    const double dv = (q.y - y) / halfHeight;
    return 1.0 - SmoothStep(0.55, 1.0, du * du + dv * dv);
}

SurfaceSample ringedBody(Vec3 q)
{
    constexpr Vec3 deep{0.10, 0.22, 0.56};
    constexpr Vec3 light{0.24, 0.45, 0.84};
    constexpr Vec3 cloud{0.80, 0.90, 1.00};
    const double lon = longitude(q);
    const double wave = 0.10 * std::sin(2 * lon + 3 * q.y) + 0.05 * std::sin(4 * lon - 7 * q.y + 1.0);
    const double band = SmoothStep(-0.4, 0.6, std::sin((q.y + wave) * 10.0));
    Vec3 albedo = Mix(deep, light, band);
    albedo = Mix(albedo, cloud, 0.95 * oval(q, 0.0, 0.28, 0.50, 0.13));
    albedo = Mix(albedo, cloud, 0.70 * oval(q, Pi / 2, -0.30, 0.32, 0.09));
    return {albedo, 0.0};
}

RingSample ringBands(double r)
{
    constexpr Vec3 pale{0.56, 0.64, 0.82};
    constexpr Vec3 dusky{0.36, 0.44, 0.64};
    // A pale outer band, a dark gap, then a dimmer inner band.
    constexpr double gapAt = 17.6;
    // The edges run from high to low, so gap is 1 at 17.6 and 0 from 0.45 pixels away. Opacity
    // drops to a tenth at the middle, which hides the sudden change of colour there.
    const double gap = SmoothStep(0.45, 0.0, std::abs(r - gapAt));
    const double innerFade = SmoothStep(14.2, 15.2, r);
    const double outerFade = 1.0 - SmoothStep(19.3, 20.0, r);
    const Vec3 colour = r > gapAt ? pale : dusky;
    return {colour, innerFade * outerFade * (1.0 - 0.9 * gap)};
}

SurfaceSample giantBands(Vec3 q)
{
    constexpr Vec3 rust{0.84, 0.42, 0.15};
    constexpr Vec3 orange{1.00, 0.62, 0.25};
    constexpr Vec3 cream{1.00, 0.80, 0.54};
    const double lon = longitude(q);
    const double y = q.y + 0.045 * std::sin(2 * lon + 5 * q.y) + 0.025 * std::sin(6 * lon - 9 * q.y + 2.0)
                     + 0.012 * std::sin(10 * lon + 13 * q.y);
    // The inner sine shifts the phase, so the bands come out uneven in width.
    const double b = std::sin(y * 10.0 + 0.7 * std::sin(y * 23.0));
    // Both branches give plain orange while b is between -0.2 and 0.2, so nothing jumps where b
    // changes sign.
    Vec3 albedo = b > 0 ? Mix(orange, cream, SmoothStep(0.2, 0.9, b)) : Mix(orange, rust, SmoothStep(-0.2, -0.9, b));
    albedo = Mix(albedo, rust, SmoothStep(0.6, 0.95, std::abs(q.y)) * 0.6);
    // A storm: dark core, pale collar.
    const double collar = oval(q, 0.3, -0.36, 0.62, 0.19);
    const double core = oval(q, 0.3, -0.36, 0.42, 0.12);
    albedo = Mix(albedo, cream, collar * 0.9);
    albedo = Mix(albedo, Vec3{0.55, 0.18, 0.08}, core);
    return {albedo, 0.0};
}

struct Crater
{
    double lon;
    double y;
    double radius; // angular, radians
};

constexpr std::array<Crater, 9> Craters{{
    {0.10, 0.25, 0.34},
    {-0.75, -0.30, 0.26},
    {0.95, -0.45, 0.20},
    {-0.20, -0.62, 0.18},
    {0.70, 0.62, 0.16},
    {1.35, 0.10, 0.22},
    {-1.25, 0.45, 0.15},
    {0.45, -0.05, 0.12},
    {-0.55, 0.05, 0.11},
}};

// The inverse of longitude: gives a unit vector, provided y is from -1 to 1. Beyond that the root
// is not a number.
Vec3 direction(double lon, double y)
{
    const double c = std::sqrt(1.0 - y * y);
    return {c * std::sin(lon), y, c * std::cos(lon)};
}

// A bowl with a raised rim; u is the distance from the centre in crater radii.
double craterProfile(double u)
{
    const double bowl = u < 1.0 ? (u * u - 1.0) : 0.0;
    const double rim = std::exp(-std::pow((u - 1.0) / 0.22, 2.0));
    return bowl + 0.45 * rim;
}

SurfaceSample moonSurface(Vec3 q)
{
    constexpr Vec3 highland{1.00, 0.99, 0.95};
    constexpr Vec3 mare{0.78, 0.78, 0.77};
    const double lon = longitude(q);
    const double plains = 0.5 * std::sin(2 * lon + 1.3) * std::cos(2.2 * q.y - 0.4)
                          + 0.3 * std::sin(4 * lon - 3 * q.y + 0.5);
    Vec3 albedo = Mix(highland, mare, SmoothStep(0.15, 0.45, plains));
    double height = 0.0;
    for (const Crater &crater : Craters) {
        for (double turn : {0.0, Pi}) {
            const Vec3 c = direction(crater.lon + turn, crater.y);
            // Rounding can take the dot product of two unit vectors just past 1, where acos gives
            // no number.
            const double d = std::acos(std::clamp(Dot(q, c), -1.0, 1.0));
            const double u = d / crater.radius;
            // At 1.6 radii the rim has sunk to about 0.0003, so stopping here leaves no visible
            // step.
            if (u > 1.6)
                continue;
            // Larger craters are deeper: radius 0.34 gives a bowl about 0.17 deep. Overlapping
            // craters add up.
            height += craterProfile(u) * crater.radius * 0.5;
            albedo = Mix(albedo, mare * 1.05, (1.0 - SmoothStep(0.5, 0.9, u)) * 0.35);
        }
    }
    return {albedo, height};
}

} // namespace

PlanetLook RingedPlanet()
{
    PlanetLook look;
    look.radius = 12.2;
    look.roll = 0.40;
    // Must not be 0 while there is a ring: it would be seen edge-on, and the renderer divides by
    // the axis component that tip sets.
    look.tip = 0.50;
    look.surface = ringedBody;
    look.ambient = 0.08;
    look.softness = 0.15;
    look.atmosphere = {0.25, 0.45, 0.90};
    // The limits match the radii where ringBands fades to nothing, so the renderer's cut leaves no
    // hard edge. The outer one is also half of TileSize.
    look.ring = RingLook{14.2, 20.0, ringBands};
    return look;
}

PlanetLook BandedGiant()
{
    PlanetLook look;
    look.radius = 17.0;
    look.roll = -0.22;
    look.tip = 0.20;
    look.surface = giantBands;
    look.ambient = 0.18;
    look.softness = 0.35;
    look.atmosphere = {0.45, 0.25, 0.08};
    return look;
}

PlanetLook CrateredMoon()
{
    PlanetLook look;
    look.radius = 16.6;
    look.roll = 0.10;
    look.tip = 0.15;
    look.surface = moonSurface;
    // Above 0 this makes the renderer bend normals by the surface's height; the other two planets
    // leave it at 0 and return flat heights.
    look.relief = 1.6;
    look.ambient = 0.15;
    look.softness = 0.45;
    return look;
}

} // namespace Marbellan::Art
