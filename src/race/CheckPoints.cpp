#include "race/CheckPoints.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

void CheckPoints::OnEnable() {
    for (engine::Transform* child : transform().Children()) {
        // Switching a pickup on runs its own enable step, which restores its collider too.
        child->gameObject().SetActive(true);
        if (auto* mesh = child->gameObject().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(true);
    }
}
