// The short break on the way out of a level: an interstitial is asked for (the manager
// shows one only when its delay has run out and a network has one ready), then the next
// scene loads.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class AdsBreak : public engine::Behaviour {
public:
    // Authored with the scene.
    std::string nextScene = "menu";
    float wait = 1.5f;  // seconds of game time before the next scene

    void Start() override;
    void Leave();
    const engine::NameTable* Names() const override;
};
