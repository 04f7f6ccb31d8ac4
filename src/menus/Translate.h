// A text in the device's language: Russian, or English for every other language.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class Translate : public engine::Behaviour {
public:
    // Authored with the scene.
    std::string ru;  // shown on a Russian device
    std::string en;  // shown everywhere else

    void Start() override;
};
