// The trigger around a vehicle's door: it offers the enter button to the walking hunter. Its
// transform is where the hunter waits while driving and where he is put back.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

class CarEntrance : public engine::Behaviour {
public:
    const std::string playerTag = "PlayerFPS";

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
