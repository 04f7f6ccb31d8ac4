/*
 * Builds, blends and takes apart rotations with glm, converting between the engine's x, y, z, w
 * members and glm's quaternions at each step. Angles enter and leave in degrees, with radians used
 * in between. AngleAxis and LookRotation fall back to the identity when their direction cannot be
 * normalised; FromToRotation makes no such check, so both of its vectors must have a length.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/math/Mathf.h"

namespace engine {

namespace {
float WrapAngle(float deg) {
    float a = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here.
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f || std::fabs(a) < 1e-4f) a = 0;  // no -0 and no 360
    return a;
}
}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor turns a vector first. eulerAngles extracts in this same Y, X, Z factor
    // order, so the two must change together.
    glm::quat q = glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) *
                  glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
                  glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
    return Quaternion(q);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.normalized();
    // A unit vector has squared length 1, so anything under 0.5 means there was no usable axis.
    if (n.sqrMagnitude() < 0.5f) return identity();
    return Quaternion(glm::angleAxis(glm::radians(degrees), n.glm()));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 0.5f) return identity();
    Vector3 u = up.normalized();
    Vector3 r = Vector3::Cross(u, f);
    if (r.sqrMagnitude() < 1e-8f) {
        // Looking along up: any right will do, keep it stable.
        r = Vector3::Cross(std::fabs(f.z) < 0.9f ? Vector3::forward() : Vector3::right(), f);
        // Looking straight up, the cross product is (-1, 0, 0), so the negation makes right +X.
        // The f.z test picks a helper axis that is not nearly parallel to f.
        if (std::fabs(f.z) < 0.9f) r = -r;
    }
    // r is shorter than 1 unless up is perpendicular to forward. Once it is a unit vector, u2 is
    // one too and needs no normalising.
    r = r.normalized();
    Vector3 u2 = Vector3::Cross(f, r);
    // The columns are where X, Y and Z end up: right, up and forward.
    glm::mat3 m(r.glm(), u2.glm(), f.glm());
    return Quaternion(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    glm::vec3 a = glm::normalize(from.glm()), b = glm::normalize(to.glm());
    return Quaternion(glm::rotation(a, b));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    return Quaternion(glm::inverse(q.glm()));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion(glm::slerp(a.glm(), b.glm(), Mathf::Clamp01(t)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    glm::quat qa = a.glm(), qb = b.glm();
    // q and -q are the same rotation; flipping one keeps the blend on the shorter arc.
    if (glm::dot(qa, qb) < 0) qb = -qb;
    glm::quat r(qa.w + (qb.w - qa.w) * t, qa.x + (qb.x - qa.x) * t, qa.y + (qb.y - qa.y) * t,
                qa.z + (qb.z - qa.z) * t);
    return Quaternion(glm::normalize(r));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    glm::quat d = glm::inverse(a.glm()) * b.glm();
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // atan2 stays accurate for tiny angles, where acos would lose digits. fabs picks the shorter
    // way round, so a 350 degree turn measures 10 and the result stays within 0..180.
    return 2.0f * std::atan2(v, std::fabs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // The first test also prevents 0 / 0 below when the rotations coincide and maxDegrees is
    // negative.
    if (angle < 1e-4f || angle <= maxDegrees) return to;
    // With 90 degrees to go and maxDegrees 30, t is 1/3. A negative maxDegrees gives t = 0 and no
    // turn.
    return Slerp(from, to, std::max(0.0f, maxDegrees) / angle);
}

Vector3 Quaternion::eulerAngles() const {
    float ey = 0, ex = 0, ez = 0;
    // X is extracted within -90..90, so a steeper pitch returns as an equivalent triple:
    // Euler(100, 0, 0) reads back as about (80, 180, 180).
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm()), ey, ex, ez);
    return {WrapAngle(glm::degrees(ex)), WrapAngle(glm::degrees(ey)), WrapAngle(glm::degrees(ez))};
}

Quaternion Quaternion::normalized() const {
    return Quaternion(glm::normalize(glm()));
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return Quaternion(glm() * o.glm());
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    return Vector3(glm() * v.glm());
}

}  // namespace engine
