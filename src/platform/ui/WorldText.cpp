/*
 * Projects a world point through the main camera, and registers the text with the UI service while
 * it is enabled.
 */
#include "platform/ui/WorldText.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"

namespace engine {

bool WorldText::ScreenPosition(Vector3& out) const {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    out = camera->WorldToScreenPoint(transform().position() + offset);
    return out.z > camera->nearClipPlane;
}

void WorldText::OnEnable() {
    UiSystem::Require().Add(*this);
}

// Uses Current, not Require, so disabling never creates a service just to leave it.
void WorldText::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Remove(*this);
}

}  // namespace engine
