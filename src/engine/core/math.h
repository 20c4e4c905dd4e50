/*
 * Plane geometry in floats, with the y axis pointing up and public angles in degrees. Vector2
 * carries the arithmetic; Rect and Affine are built from it. An Affine places things by scale,
 * rotation and shift, chains with `*`, and can be inverted to go back.
 */
#pragma once

#include <algorithm>
#include <cmath>

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Vector2 {
    float x = 0;
    float y = 0;

    /// The unit vector at an angle in degrees, counter-clockwise from the x axis.
    static Vector2 FromAngle(float degrees)
    {
        return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    }

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    // From -180 to 180, and 0 for the zero vector; (0, 1) gives 90.
    float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
    /// A quarter turn counter-clockwise.
    Vector2 Perpendicular() const { return {-y, x}; }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const
    {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vector2{};
    }

    bool operator==(const Vector2&) const = default;
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    Vector2& operator-=(Vector2 v) { return *this = *this - v; }
};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

/// `t` is not clamped.
template<class T>
T Lerp(T from, T to, float t)
{
    // Lerp(10, 20, 1.5) goes on past the end to 25.
    return from + (to - from) * t;
}

inline float Distance(Vector2 a, Vector2 b)
{
    return (b - a).Length();
}

inline Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep)
{
    // Landing exactly on `to` within the last step prevents overshooting: from 0 to 10 along x by
    // steps of 3 gives 3, 6, 9, 10.
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

inline Vector2 QuadraticBezier(Vector2 start, Vector2 control, Vector2 end, float t)
{
    // The curve starts at `start` and ends at `end` but is only drawn towards `control`: with (0,
    // 0), (1, 2) and (2, 0), the middle is (1, 1).
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

struct Rect {
    Vector2 min;
    Vector2 max;

    static Rect Around(Vector2 center, Vector2 size) { return {center - size / 2, center + size / 2}; }

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vector2 PointAt(Vector2 share) const { return min + Size() * share; }

    // Edges count as inside, and likewise rectangles that merely touch overlap.
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const
    {
        return r.max.x >= min.x && r.min.x <= max.x && r.max.y >= min.y && r.min.y <= max.y;
    }
    Rect Including(Vector2 p) const
    {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    Rect Intersection(const Rect& r) const
    {
        // Rectangles that lie apart give min beyond max: 0..1 and 2..3 along x give min 2 and max
        // 1, a width of -1. Check Overlaps first where that matters.
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

/// Maps one plane onto another: where the two unit vectors and the origin end up.
struct Affine {
    Vector2 right{1, 0};
    Vector2 up{0, 1};
    Vector2 origin;

    static Affine From(Vector2 position, float degrees = 0, Vector2 scale = {1, 1})
    {
        const Vector2 axis = degrees == 0 ? Vector2{1, 0} : Vector2::FromAngle(degrees);
        // Scale applies along the turned axes, before the shift: 90 degrees with scale (2, 1)
        // sends right to about (0, 2) and up to about (-1, 0).
        return {axis * scale.x, axis.Perpendicular() * scale.y, position};
    }

    // Leaves out the origin, as offsets and directions do not move with the plane; Point adds it.
    Vector2 Direction(Vector2 v) const { return right * v.x + up * v.y; }
    Vector2 Point(Vector2 p) const { return Direction(p) + origin; }
    Rect Bounds(const Rect& r) const
    {
        // All four corners are needed, since after a turn any of them may be outermost: a unit
        // square turned by 45 degrees has bounds about 1.41 wide. Starting from a real corner
        // keeps (0, 0) from slipping in.
        const Vector2 first = Point(r.min);
        return Rect{first, first}
            .Including(Point(r.max))
            .Including(Point({r.min.x, r.max.y}))
            .Including(Point({r.max.x, r.min.y}));
    }

    /// `inner` is applied first.
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.right), Direction(inner.up), Point(inner.origin)};
    }

    /// A map that flattens the plane has no inverse; only its shift is undone.
    Affine Inverse() const
    {
        const float determinant = right.x * up.y - right.y * up.x;
        if (determinant == 0)
            return From(-origin);
        Affine inverse{Vector2{up.y, -right.y} / determinant, Vector2{-up.x, right.x} / determinant, {}};
        // The shift has to be undone in the inverse's own axes: for scale 2 and origin (4, 0) it
        // is (-2, 0), so (6, 0) goes back to (1, 0).
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};
