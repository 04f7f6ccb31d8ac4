// Kept for the scenes that carry it; it hides nothing.
#pragma once

#include "platform/engine/Behaviour.h"

class ButtonHide : public engine::Behaviour {
public:
    float hideTime = 1;  // authored; not read
    void UnhideButton() {}
};
