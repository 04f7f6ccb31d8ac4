// An arrow hovering over the player's vehicle, turned with the vehicle's heading. It moves
// with the physics steps so that it keeps up with the vehicle's body.
#pragma once

#include "platform/engine/Engine.h"

class CarArrow : public engine::Behaviour {
public:
    // Authored with the level.
    float offsetY = 20;  // world units of the arrow above the vehicle's origin

    void Start() override;
    void FixedUpdate() override;

    // ---- run time ----
    engine::Ref<engine::Transform> target;  // the vehicle, from the level's controller
    engine::Vector3 offset;                 // (0, offsetY, 0)

private:
    engine::Routine TakeVehicle();
};
