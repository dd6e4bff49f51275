#pragma once

#include "vec3.h"

#include <optional>

namespace Marbellan::Art {

// What a planet's surface is like at one point.
struct SurfaceSample
{
    Vec3 albedo;         // linear-ish RGB, 0 to 1
    double height = 0.0; // relief, in units of the planet's radius
};

// q is a unit vector in the planet's own frame, y along the spin axis.
// Every surface repeats after half a turn, f(x, y, z) == f(-x, y, -z), so the
// animation can turn in small steps and still come back to its first picture.
using SurfaceFunction = SurfaceSample (*)(Vec3 q);

struct RingSample
{
    Vec3 colour;
    double opacity = 0.0;
};

// r is the distance from the planet's centre in the ring plane, in pixels.
using RingFunction = RingSample (*)(double r);

struct RingLook
{
    double inner = 0.0;
    double outer = 0.0;
    RingFunction at = nullptr;
};

struct PlanetLook
{
    double radius = 17.0;        // pixels
    double roll = 0.0;           // axis tilt in the picture plane, radians
    double tip = 0.0;            // axis tilt towards the viewer, radians
    SurfaceFunction surface = nullptr;
    double relief = 0.0;         // how strongly height bends the light
    double ambient = 0.1;        // brightness of the unlit side
    double softness = 0.0;       // widens the terminator, for thick atmospheres
    Vec3 atmosphere;             // rim glow; zero for none
    std::optional<RingLook> ring;
};

PlanetLook RingedPlanet();
PlanetLook BandedGiant();
PlanetLook CrateredMoon();

} // namespace Marbellan::Art
