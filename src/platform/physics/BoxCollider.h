// A box, centred on `center` in the object's frame and scaled with the object.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Authored.
    Vector3 center;                 // object-local, world units before scaling
    Vector3 size = Vector3::one();  // edge lengths along the object's axes, before scaling

    std::optional<ShapeDesc> Shape(const Vector3& scale) const override;
};

}  // namespace engine
