// An on-screen stick: a drag that begins inside the base moves the stick up to `radius`
// from the centre and sets two named axes to -1..1; letting go recentres the stick and
// zeroes them. Hide(true) hides both images and switches the stick off: a hidden stick
// writes nothing, so the car's pedals can own "Vertical" while the walker's stick is away.
//
// Until the UI layer places it, the base is a plain screen rectangle in pixels (bottom-left
// origin) set by the builder, and the stick image's local position is its offset in pixels.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/InputListener.h"
#include "platform/math/Rect.h"

namespace engine {

class Joystick : public Behaviour, public InputListener {
public:
    // Authored by the HUD builder.
    Rect baseRect;                              // pixels on screen; a drag must begin inside it
    float radius = 0;                           // pixels the stick may travel; 0: half the base's width
    std::string horizontalAxis = "Horizontal";  // set to the stick's x, -1..1
    std::string verticalAxis = "Vertical";      // set to the stick's y, -1..1
    Ref<GameObject> baseImage;                  // shown and hidden with the stick; may be empty
    Ref<GameObject> stickImage;                 // moved with the finger; may be empty

    void Hide(bool hidden);
    bool switchedOff() const { return off; }
    bool dragging() const { return fingerId >= 0; }
    Vector2 value() const { return current; }       // -1..1 each way
    Vector2 stickOffset() const { return offset; }  // pixels from the base's centre

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnInputPolled(InputState& state) override;

private:
    float Radius() const { return radius > 0 ? radius : baseRect.width / 2; }
    void Recentre(InputState* state);
    void Listen();

    // ---- run-time ----
    bool off = false;
    bool listening = false;
    int fingerId = -1;  // the finger dragging the stick, or -1
    Vector2 offset;
    Vector2 current;
};

}  // namespace engine
