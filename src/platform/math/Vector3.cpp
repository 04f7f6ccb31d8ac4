/*
 * Normalises, blends, measures and limits vectors. Wherever a length is divided by, it or its
 * square is first compared with a small threshold and a fallback is returned, so near-zero input
 * gives no NaN. Slerp turns the direction and blends the length separately, and uses the
 * straight-line blend when there is no usable direction or no turn to make.
 */
#include "platform/math/Vector3.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace engine {

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
}

Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    float dot = std::clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // Taking away the part of nb that lies along na leaves the perpendicular direction to turn
    // towards.
    Vector3 rel = nb - na * dot;
    if (rel.sqrMagnitude() < 1e-12f) {
        // Parallel or opposite: pick any perpendicular for the opposite case.
        if (dot > 0) return LerpUnclamped(a, b, t);
        rel = std::fabs(na.x) < 0.9f ? Cross(na, right()) : Cross(na, up());
    }
    rel = rel.normalized();
    // For a = (2, 0, 0), b = (0, 4, 0) and t = 0.5, theta is 45 degrees and the length 3, giving
    // about (2.12, 2.12, 0).
    Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
    return dir * Mathf::LerpUnclamped(la, lb, t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    // Returning target itself, not a computed point, lets a caller test for arrival with ==.
    if (dist <= maxDistance || dist < 1e-9f) return target;
    return current + d / dist * maxDistance;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    float dot = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    float sq = normal.sqrMagnitude();
    if (sq < 1e-15f) return v;
    // Dividing by the squared length allows a normal of any length: v = (3, 4, 0) and normal = (0,
    // 2, 0) give 8 / 4 = 2, so the result is (3, 0, 0).
    return v - normal * (Dot(v, normal) / sq);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

}  // namespace engine
