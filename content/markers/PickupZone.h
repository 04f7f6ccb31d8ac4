// A trigger zone that does what the level says when the walking hunter steps into it: the
// money packs and the collectibles use it for their pickup.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

namespace content::markers {

class PickupZone : public engine::Behaviour {
public:
    // Authored with the pickup.
    std::string tag = "PlayerFPS";  // tag of the colliders that pick it up
    engine::EventList<> onPickup;   // what picking it up does

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace content::markers
