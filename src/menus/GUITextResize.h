// Kept for the scenes that carry it; the canvas scales texts itself.
#pragma once

#include "platform/engine/Behaviour.h"

class GUITextResize : public engine::Behaviour {
public:
    int basicHeight = 480;  // authored; not read
};
