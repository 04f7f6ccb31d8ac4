// An upright capsule along the object's Y axis, centred on `center`: a walker's body. The
// height grows with the object's Y scale, the radius with the larger of X and Z.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    // Authored.
    Vector3 center;       // object-local, world units before scaling
    float radius = 0.5f;  // world units before scaling
    float height = 2;     // end to end, caps included, world units before scaling

    std::optional<ShapeDesc> Shape(const Vector3& scale) const override;
};

}  // namespace engine
