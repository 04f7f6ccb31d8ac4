// A level edge for the walking hunter: the first touch switches the edge's own object off.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

class StopTriggerTps : public engine::Behaviour {
public:
    std::string playerTpsTag = "PlayerFPS";  // tag of the walker's root object

    void OnTriggerEnter(engine::Collider& other) override;
};
