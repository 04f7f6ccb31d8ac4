// The on-foot shooting buttons follow the rifle: fire and scope buttons while it is raised,
// the scope's own button only while looking through it.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class CharacterMotor;
}

class ButtonHelper : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<engine::GameObject> btnFire, btnFireExt, btnZoom, btnScope;
    engine::Ref<engine::CharacterMotor> _motor;

    void Update() override;
};
