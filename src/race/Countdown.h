// The start countdown: shown, it counts down from `count` a number a second, then shows the
// go text, and switches its object off disableTextTime seconds later.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class Countdown : public engine::Behaviour {
public:
    // Authored with the scene.
    int count = 4;
    std::string GoText = "GO !!!";
    float disableTextTime = 2;  // seconds the go text stays

    // ---- run time ----
    float remaining = 0;  // seconds of the count left

    void DisableText();

    void OnEnable() override;
    void Update() override;
    const engine::NameTable* Names() const override;

private:
    bool goShown = false;
};
