// Turns the hunter figure of the garage on the spot while the player drags across the
// screen (the touch area's "CNMouseX"). The turn is per frame, so it follows the frame rate.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

class RotatePlayer : public engine::Behaviour {
public:
    // Authored with the scene.
    float speedRotate = 4;                      // degrees turned per frame at full input
    engine::Ref<engine::Transform> spawnPoint;  // where the figure stands

    void Start() override;
    void Update() override;

    // ---- run time ----
    float rotate = 0;   // this frame's input, after the dead zone and the limit
    float mRotate = 0;  // the smoothed input
};
