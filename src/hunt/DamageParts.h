// Collects the meshes of a vehicle that a deformation can bend and hands them, by message,
// to whatever on the same object deforms them. Nothing in the game answers yet.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"

namespace engine {
class MeshRenderer;
}

class DamageParts : public engine::Behaviour {
public:
    // Authored with the vehicle.
    std::vector<engine::Ref<engine::MeshRenderer>>
        deformMeshesList;  // the meshes a deformation bends, in order

    void AddDamagePart(engine::MeshRenderer& part);
    // "SetDeformMeshesLength" with the count, "SetDeformMeshes" with each mesh, then "SetDeformation".
    void SetDamageParts();
    // "ResetDeformMeshes", then "SetDeformation".
    void SetNoDamageParts();
};
