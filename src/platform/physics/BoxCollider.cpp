/*
 * Turns authored edge lengths into the scaled half extents of a box shape.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace engine {

std::optional<ShapeDesc> BoxCollider::Shape(const Vector3& scale) const {
    glm::vec3 half = glm::abs(Vector3::Scale(size, scale).glm()) * 0.5f;
    // Negated so that NaN is refused along with a zero edge.
    if (!(half.x > 0 && half.y > 0 && half.z > 0)) return std::nullopt;
    return ShapeDesc::Box(half, Vector3::Scale(center, scale).glm());
}

}  // namespace engine
