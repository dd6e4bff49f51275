/*
 * Small vector and rotation maths, passed by value throughout. Vec3 serves as a point, a direction
 * or an RGB colour. Mat3 holds rows, so applying it takes three dot products, and in a product the
 * right-hand rotation acts first. For a rotation, Transposed gives the inverse.
 */
#pragma once

#include <cmath>

namespace Marbellan::Art {

struct Vec3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(double s, Vec3 a) { return a * s; }
// Component-wise, for tinting colours.
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
// The vector must not have zero length, or the division gives infinities and NaN.
inline Vec3 Normalized(Vec3 a) { return a * (1.0 / Length(a)); }
// t is not clamped: 0 gives a, 1 gives b, and values outside go beyond them.
constexpr Vec3 Mix(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

// 0 at edge0, 1 at edge1, smooth between; edge0 may lie above edge1.
constexpr double SmoothStep(double edge0, double edge1, double x)
{
    // The edges must differ. With edges 0.45 and 0, x = 0.225 gives -0.225 / -0.45 = 0.5.
    const double u = (x - edge0) / (edge1 - edge0);
    const double t = u < 0.0 ? 0.0 : u > 1.0 ? 1.0 : u;
    return t * t * (3.0 - 2.0 * t);
}

// Row-major 3 x 3 rotation.
struct Mat3
{
    Vec3 r0{1, 0, 0};
    Vec3 r1{0, 1, 0};
    Vec3 r2{0, 0, 1};
};

constexpr Vec3 operator*(const Mat3 &m, Vec3 v) { return {Dot(m.r0, v), Dot(m.r1, v), Dot(m.r2, v)}; }
constexpr Mat3 Transposed(const Mat3 &m)
{
    return {{m.r0.x, m.r1.x, m.r2.x}, {m.r0.y, m.r1.y, m.r2.y}, {m.r0.z, m.r1.z, m.r2.z}};
}
constexpr Mat3 operator*(const Mat3 &a, const Mat3 &b)
{
    // The rows of bt are the columns of b, which the dot products need.
    const Mat3 bt = Transposed(b);
    return {{Dot(a.r0, bt.r0), Dot(a.r0, bt.r1), Dot(a.r0, bt.r2)},
            {Dot(a.r1, bt.r0), Dot(a.r1, bt.r1), Dot(a.r1, bt.r2)},
            {Dot(a.r2, bt.r0), Dot(a.r2, bt.r1), Dot(a.r2, bt.r2)}};
}
inline Mat3 RotationX(double a)
{
    // A positive angle turns y towards z.
    return {{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}};
}
inline Mat3 RotationY(double a)
{
    // A positive angle turns z towards x.
    return {{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}};
}
inline Mat3 RotationZ(double a)
{
    // A positive angle turns x towards y.
    return {{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}};
}

} // namespace Marbellan::Art
