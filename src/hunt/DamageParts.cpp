/*
 * Gathers meshes and announces them by message to the components on its own object.
 */
#include "hunt/DamageParts.h"

#include "platform/render/MeshRenderer.h"

void DamageParts::AddDamagePart(engine::MeshRenderer& part) {
    // Duplicates are kept: a mesh added twice is counted and sent twice.
    deformMeshesList.emplace_back(&part);
}

void DamageParts::SetDamageParts() {
    engine::GameObject& self = gameObject();
    // The count goes first, telling a receiver how many meshes follow.
    self.SendMessage("SetDeformMeshesLength", static_cast<int>(deformMeshesList.size()));
    for (const auto& part : deformMeshesList)
        self.SendMessage("SetDeformMeshes", part);
    self.SendMessage("SetDeformation");
}

void DamageParts::SetNoDamageParts() {
    gameObject().SendMessage("ResetDeformMeshes");
    gameObject().SendMessage("SetDeformation");
}
