// An arrow kept 70 units above an authored object, turned with it. Its own rotation at the
// start is kept as a fixed turn applied in the followed object's frame.
#pragma once

#include "platform/engine/Engine.h"

class GPSArrow : public engine::Behaviour {
public:
    static constexpr float kHeight = 70;  // world units above the followed object

    // Authored with the level.
    engine::Ref<engine::Transform> player;  // the object the arrow follows

    void Start() override;
    void LateUpdate() override;

    // ---- run time ----
    engine::Quaternion offsetRotation;  // the arrow's rotation at the start
};
