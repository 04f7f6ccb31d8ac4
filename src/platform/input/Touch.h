// One finger on the screen (or the held left mouse button, which is touch 0 on desktop).
// Positions are pixels from the bottom-left corner of the screen, y up, like every screen
// coordinate of the engine.
#pragma once

#include "platform/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);  // "Began", "Moved" ...

struct Touch {
    int fingerId = -1;      // stable while the finger is down; the smallest free number at Began
    Vector2 position;       // pixels from the bottom-left corner
    Vector2 deltaPosition;  // pixels moved since the previous frame; zero at Began
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
