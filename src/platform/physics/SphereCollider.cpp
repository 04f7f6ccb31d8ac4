/*
 * Scales the authored ball into a sphere shape, or gives none.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<ShapeDesc> SphereCollider::Shape(const Vector3& scale) const {
    float r = radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // Negated so that a NaN radius is refused too.
    if (!(r > 0)) return std::nullopt;
    return ShapeDesc::Sphere(r, Vector3::Scale(center, scale).glm());
}

}  // namespace engine
