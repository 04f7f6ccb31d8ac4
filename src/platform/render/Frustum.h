// The six planes of a camera's view volume, for throwing away what it cannot see.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {

class Frustum {
public:
    // From projection * view in GL's clip convention (-w..w on every axis), which is what
    // perspectiveLH_NO and orthoLH_NO give.
    static Frustum FromMatrix(const glm::mat4& viewProjection);

    // True unless the sphere lies wholly outside one plane. Spheres near a corner may pass
    // though they miss: that only costs a draw, never a missing object.
    bool IntersectsSphere(const glm::vec3& centre, float radius) const;
    // True unless the box `low`..`high` placed by `model` lies wholly outside one plane. Far
    // tighter than the sphere round a wide flat thing, such as a piece of the land.
    bool IntersectsBox(const glm::vec3& low, const glm::vec3& high, const glm::mat4& model) const;

    std::array<glm::vec4, 6> planes;  // unit normal xyz pointing inwards, w the offset
};

}  // namespace engine
