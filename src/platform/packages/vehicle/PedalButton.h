// An on-screen pedal or steering button: while a finger holds the button it sets a named
// virtual axis (gas: "Vertical" 1, brake: "Vertical" -1, "Horizontal" ±1 to steer), and it
// lets go of the axis when the finger comes up.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace engine {

class PedalButton : public Behaviour {
public:
    std::string axis = "Vertical";  // the virtual axis it drives
    float value = 1;                // the axis while held

    void Update() override;
    void OnDisable() override;

private:
    bool holding = false;  // it set the axis and must give it back
};

}  // namespace engine
