#pragma once

#include "planetlook.h"

#include <QImage>

namespace Marbellan::Art {

// Ray-traces one planet, turned by a spin angle, into a square tile. Each
// pixel averages a grid of samples, which gives antialiased edges.
class PlanetRenderer
{
public:
    PlanetRenderer(const PlanetLook &look, double spin, Vec3 background);

    QImage tile(int size) const;

private:
    Vec3 colourAt(double x, double y) const;
    Vec3 planetColour(Vec3 n) const;
    Vec3 perturbedNormal(Vec3 q, double height) const;
    double ringShadow(Vec3 p) const;
    double planetShadow(Vec3 p) const;

    PlanetLook m_look;
    Mat3 m_viewToPlanet; // tilt only: the ring does not turn
    Mat3 m_viewToSurface; // tilt and spin
    Vec3 m_background;
    Vec3 m_light; // towards the light, in view space
};

} // namespace Marbellan::Art
