// A spinning pickup on a course: it clicks when the player touches it, vanishes and switches
// its object off once the click is over. Its group (CheckPoints) re-arms it.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class CheckCube : public engine::Behaviour {
public:
    // Authored with the course.
    float rotateSpeed = 50;  // degrees per second about its own up axis; 0 or less: still

    void Deactivate();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    const engine::NameTable* Names() const override;

private:
    void Arm(bool on);

    // ---- run time ----
    std::string clickSound = "click_word";  // the clip loaded from the game's sounds
};
