// A screen area that turns a drag into look input: while a finger that went down inside it
// moves, its movement this frame times `sensitivity` is written to the two axes ("CNMouseX",
// "CNMouseY"); they fall back to 0 in the first frame without a drag. The finger may leave
// the area once the drag has begun.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/input/InputListener.h"
#include "platform/math/Rect.h"

namespace engine {

class TouchArea : public Behaviour, public InputListener {
public:
    // Authored by the HUD builder.
    Rect area;                       // pixels on screen (bottom-left origin), e.g. the right half
    float sensitivity = 0.1f;        // axis units per pixel moved
    std::string xAxis = "CNMouseX";  // horizontal movement
    std::string yAxis = "CNMouseY";  // vertical movement, up positive

    bool dragging() const { return fingerId >= 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnInputPolled(InputState& state) override;

private:
    void Listen();

    // ---- run-time ----
    bool listening = false;
    int fingerId = -1;
    bool wrote = false;  // set the axes last frame: zero them once the drag is over
};

}  // namespace engine
