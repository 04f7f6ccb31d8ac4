#include "platform/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromMatrix(const glm::mat4& m) {
    // A clip-space point is inside when -w <= x, y, z <= w; each inequality is a plane
    // made of the fourth row plus or minus another row.
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    Frustum f;
    f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : f.planes) {
        float len = glm::length(glm::vec3(p));
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::IntersectsSphere(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

bool Frustum::IntersectsBox(const glm::vec3& low, const glm::vec3& high, const glm::mat4& model) const {
    glm::vec3 centre(model * glm::vec4((low + high) * 0.5f, 1));
    glm::vec3 half = (high - low) * 0.5f;
    glm::vec3 x(model[0]), y(model[1]), z(model[2]);
    for (const glm::vec4& p : planes) {
        glm::vec3 n(p);
        // How far the box reaches towards the plane's outside: its half sizes along the
        // placed axes, each seen along the plane's normal.
        float reach = half.x * std::abs(glm::dot(n, x)) + half.y * std::abs(glm::dot(n, y)) +
                      half.z * std::abs(glm::dot(n, z));
        if (glm::dot(n, centre) + p.w < -reach) return false;
    }
    return true;
}

}  // namespace engine
