// The tutorial's last zone: the player's car driving into it ends the tutorial. It is
// stored as done (the menu no longer offers it) and the menu loads.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"

class TriggerEndTutorial_1 : public engine::Behaviour {
public:
    // Authored with the scene.
    std::string playerCarTag = "Player";  // tag of the car's root object
    std::string nextScene = "menu";       // loaded when the tutorial ends
    // Hears nextScene when the tutorial ends; the level hands it to its Utils, whose load runs
    // the clock again first (the pause menu may be up). With none, the scene loads directly.
    engine::EventList<std::string> onEnd;

    // ---- run time ----
    bool ended = false;

    void OnTriggerEnter(engine::Collider& other) override;
};
