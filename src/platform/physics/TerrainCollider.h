// The ground: a height field from the content's TerrainData, its sample (0, 0) at the
// object's position. Always static, whatever Rigidbody stands above it; the object's
// rotation and scale are not applied.
#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/TerrainData.h"

namespace engine {

class TerrainCollider final : public Collider {
public:
    // Authored.
    std::shared_ptr<const TerrainData> terrainData;  // replaced, not edited, to reshape the ground

    std::optional<ShapeDesc> Shape(const Vector3&) const override { return std::nullopt; }
    const TerrainData* Terrain() const override { return terrainData.get(); }
};

}  // namespace engine
