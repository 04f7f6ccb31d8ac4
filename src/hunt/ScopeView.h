// The view through the rifle's scope: while the rifle is zoomed the scope overlay shows (a
// round sight with its reticle, the rest dark), the crosshair gives way to it and the
// hunter's own renderers are switched off, so nothing of him stands in the sight. The scope
// button follows the rifle: hidden while it is lowered, greyed while it comes up, and
// captioned for what a press does.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class MeshRenderer;
class Rifle;
}  // namespace engine

class ScopeView : public engine::Behaviour {
public:
    // Authored with the level.
    engine::Ref<engine::Rifle> rifle;         // on the hunter's root
    engine::Ref<engine::GameObject> overlay;  // the sight and its dark surround
    engine::Ref<engine::GameObject> crosshair;
    engine::Ref<engine::GameObject> scopeBtn;  // its caption is the Text below it

    void LateUpdate() override;
    void OnDisable() override;

    // ---- run time ----
    bool scoped = false;

private:
    void SetScoped(bool on);
    void FollowButton();
    std::vector<engine::Ref<engine::MeshRenderer>> hidden;  // the hunter's renderers switched off
};
