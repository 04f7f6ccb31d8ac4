// Forwards the enter and exit buttons to the level controller.
#pragma once

#include "platform/engine/Engine.h"

class ButtonUtils : public engine::Behaviour {
public:
    void EnterCar();
    void ExitCar();
};
