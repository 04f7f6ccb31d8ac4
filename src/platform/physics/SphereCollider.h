// A ball, centred on `center` in the object's frame. The radius grows with the largest of
// the object's scale factors, so a scaled sphere stays round.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    // Authored.
    Vector3 center;       // object-local, world units before scaling
    float radius = 0.5f;  // world units before scaling

    std::optional<ShapeDesc> Shape(const Vector3& scale) const override;
};

}  // namespace engine
