// The back key leaves this scene for a fixed one.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class ExitByEscBtn : public engine::Behaviour {
public:
    std::string levelName = "ads";  // authored with the scene

    void Update() override;
};
