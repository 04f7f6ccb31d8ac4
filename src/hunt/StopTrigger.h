// A level edge for the vehicle: any collider of the player's car stops it dead.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

class StopTrigger : public engine::Behaviour {
public:
    std::string playerCarTag = "Player";        // tag of the player's vehicle's root object
    engine::Ref<engine::GameObject> blockBack;  // warning shown at the edge

    void OnTriggerEnter(engine::Collider& other) override;
};
