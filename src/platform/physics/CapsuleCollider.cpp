/*
 * Scales an authored capsule into a shape, refusing one without a positive radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<ShapeDesc> CapsuleCollider::Shape(const Vector3& scale) const {
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
    // Radius 0.5 with height 0.6 gives a height of 1, a plain sphere.
    float h = std::max(height * std::fabs(scale.y), 2 * r);  // never shorter than its own caps
    if (!(r > 0)) return std::nullopt;
    return ShapeDesc::Capsule(r, h, Vector3::Scale(center, scale).glm());
}

}  // namespace engine
