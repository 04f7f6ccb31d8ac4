// Switches its object off a while after each activation; switching it off earlier cancels
// the countdown, and the next activation starts a new one.
#pragma once

#include "platform/engine/Engine.h"

class DisableByTime : public engine::Behaviour {
public:
    // Authored with the object.
    float delay = 5;  // seconds from activation to switching off

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SwitchOff();
};
