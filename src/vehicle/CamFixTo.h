// Glues its object (a camera) to a target's position and rotation, after everything has
// moved in the frame.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

class CamFixTo : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::Transform> target;  // empty: the object stays where it is

    void LateUpdate() override;
};
