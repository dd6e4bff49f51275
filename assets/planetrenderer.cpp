#include "planetrenderer.h"

#include <algorithm>
#include <cmath>

namespace Marbellan::Art {

namespace {

constexpr int SamplesPerSide = 4;

QRgb toRgb(Vec3 c)
{
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return qRgb(channel(c.x), channel(c.y), channel(c.z));
}

} // namespace

PlanetRenderer::PlanetRenderer(const PlanetLook &look, double spin, Vec3 background)
    : m_look(look)
    , m_background(background)
    , m_light(Normalized({-0.45, 0.50, 0.78}))
{
    // The planet's frame seen from the viewer: roll in the picture plane after tipping.
    const Mat3 planetToView = RotationZ(look.roll) * RotationX(look.tip);
    m_viewToPlanet = Transposed(planetToView);
    m_viewToSurface = RotationY(spin) * m_viewToPlanet;
}

QImage PlanetRenderer::tile(int size) const
{
    QImage image(size, size, QImage::Format_RGB32);
    const double centre = size / 2.0;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Vec3 sum;
            for (int sy = 0; sy < SamplesPerSide; ++sy) {
                for (int sx = 0; sx < SamplesPerSide; ++sx) {
                    const double x = px + (sx + 0.5) / SamplesPerSide - centre;
                    const double y = centre - (py + (sy + 0.5) / SamplesPerSide);
                    sum = sum + colourAt(x, y);
                }
            }
            image.setPixel(px, py, toRgb(sum * (1.0 / (SamplesPerSide * SamplesPerSide))));
        }
    }
    return image;
}

// View space: x right, y up, z towards the viewer, in pixels from the tile centre.
Vec3 PlanetRenderer::colourAt(double x, double y) const
{
    const double r = m_look.radius;
    const double rho2 = x * x + y * y;
    const bool onPlanet = rho2 < r * r;
    const double planetZ = onPlanet ? std::sqrt(r * r - rho2) : 0.0;
    Vec3 under = onPlanet ? planetColour(Vec3{x, y, planetZ} * (1.0 / r)) : m_background;
    if (!m_look.ring)
        return under;

    // Where the line of sight crosses the ring plane (y = 0 in the planet's frame).
    const Vec3 base = m_viewToPlanet * Vec3{x, y, 0.0};
    const Vec3 along = m_viewToPlanet * Vec3{0.0, 0.0, 1.0};
    const double s = -base.y / along.y;
    const Vec3 hit = base + along * s;
    const double ringR = std::hypot(hit.x, hit.z);
    const RingLook &ring = *m_look.ring;
    if (ringR < ring.inner || ringR > ring.outer || (onPlanet && s < planetZ))
        return under;
    const RingSample sample = ring.at(ringR);
    const double lit = 0.25 + 0.75 * planetShadow({x, y, s});
    return Mix(under, sample.colour * lit, sample.opacity);
}

Vec3 PlanetRenderer::planetColour(Vec3 n) const
{
    const Vec3 q = m_viewToSurface * n;
    const SurfaceSample surface = m_look.surface(q);
    const Vec3 normal = m_look.relief > 0.0 ? perturbedNormal(q, surface.height) : q;
    const Vec3 light = m_viewToSurface * m_light;
    const double soft = m_look.softness;
    const double facing = std::clamp((Dot(normal, light) + soft) / (1.0 + soft), 0.0, 1.0);
    double shade = m_look.ambient + (1.0 - m_look.ambient) * std::pow(facing, 0.85);
    shade *= 1.0 - 0.6 * (1.0 - ringShadow(n * m_look.radius));
    // Rim glow on the lit side, where a thin atmosphere is seen edge-on.
    const double rim = std::pow(1.0 - n.z, 3.0) * std::clamp(Dot(n, m_light) + 0.4, 0.0, 1.0);
    return surface.albedo * shade + m_look.atmosphere * rim;
}

// Bends the normal along the slope of the height field, measured a small step
// east and north of q.
Vec3 PlanetRenderer::perturbedNormal(Vec3 q, double height) const
{
    constexpr double step = 0.01;
    Vec3 east = Cross({0.0, 1.0, 0.0}, q);
    if (Length(east) < 1e-6)
        return q;
    east = Normalized(east);
    const Vec3 north = Cross(q, east);
    const double dEast = (m_look.surface(Normalized(q + east * step)).height - height) / step;
    const double dNorth = (m_look.surface(Normalized(q + north * step)).height - height) / step;
    return Normalized(q - (east * dEast + north * dNorth) * m_look.relief);
}

// 1 in full light, less where the ring stands between p (on the planet) and the light.
double PlanetRenderer::ringShadow(Vec3 p) const
{
    if (!m_look.ring)
        return 1.0;
    const Vec3 pp = m_viewToPlanet * p;
    const Vec3 lp = m_viewToPlanet * m_light;
    const double t = -pp.y / lp.y;
    if (t <= 0.0)
        return 1.0;
    const Vec3 hit = pp + lp * t;
    const double r = std::hypot(hit.x, hit.z);
    const RingLook &ring = *m_look.ring;
    if (r < ring.inner || r > ring.outer)
        return 1.0;
    return 1.0 - ring.at(r).opacity;
}

// 1 in full light, 0 where the planet hides the light from p (on the ring).
double PlanetRenderer::planetShadow(Vec3 p) const
{
    const double b = Dot(p, m_light);
    if (b >= 0.0)
        return 1.0;
    const double miss = std::sqrt(std::max(0.0, Dot(p, p) - b * b)); // closest approach of the ray to the centre
    return SmoothStep(m_look.radius - 0.6, m_look.radius + 0.6, miss);
}

} // namespace Marbellan::Art
