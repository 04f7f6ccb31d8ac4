// A position or direction in the engine's left-handed frame: X right, Y up, Z forward.
#pragma once

#include <cmath>

#include <glm/vec3.hpp>

namespace engine {

// A plain value of three floats: the arithmetic operators return new vectors, and only the
// compound assignments change the object they are called on.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so a glm vector never turns into an engine vector unnoticed; glm() is the way
    // back.
    explicit Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    glm::vec3 glm() const { return {x, y, z}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    // Needs no square root, so it suits comparisons against a squared limit, as in ClampMagnitude.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const;

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Does not test s: dividing by zero gives infinities or NaN, so check the divisor first, as
    // normalized and MoveTowards do.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // The compound forms build the whole result before assigning it, so v += v and v -= v read
    // unchanged components.
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Compares components exactly, with no tolerance; a vector holding NaN is unequal even to
    // itself. For computed values, compare Distance with a small limit instead.
    constexpr bool operator==(const Vector3&) const = default;

    // For unit vectors this is the cosine of the angle between them, which Slerp relies on.
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments matters: Cross(right(), up()) is forward(), and swapping them gives
    // back().
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to 0..1
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Treats a and b as directions from the origin: the direction turns on the great circle,
    // the length goes linearly.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // Moves towards target by at most maxDistance, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    static float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
};

// The member operator only accepts the scalar on the right; this one allows 2.0f * v as well.
inline constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

}  // namespace engine
