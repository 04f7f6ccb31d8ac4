// This frame's input: keys and mouse buttons by name, touches, the mouse, a gamepad and the
// named virtual axes. Input sources fill it between BeginFrame and EndFrame; game code reads
// it through the short forms of Input.
//
// Key names are lower case: letters and digits as typed ("q", "w", "1"), "escape" (also the
// phone's back key), "space", "return", "tab", "left shift", "right shift", "left ctrl",
// "up", "down", "left", "right", "f1" ... "f12", and the mouse buttons "mouse 0" (left),
// "mouse 1" (right), "mouse 2" (middle). Gamepad buttons have their own names: "a", "b",
// "x", "y", "back", "start", "guide", "left stick", "right stick", "left shoulder",
// "right shoulder", "dpad up", "dpad down", "dpad left", "dpad right", "left trigger",
// "right trigger" (a trigger counts as pressed past half way).
#pragma once

#include <string_view>

#include "platform/input/ButtonStates.h"
#include "platform/input/TouchTracker.h"
#include "platform/input/VirtualAxes.h"
#include "platform/math/Vector2.h"

namespace engine {

enum class Stick { Left = 0, Right = 1 };

class InputState {
public:
    static constexpr int kDefaultWidth = 1280;  // pixels, until a window says otherwise
    static constexpr int kDefaultHeight = 720;

    // Settings.
    float stickDeadZone = 0.2f;  // fraction of full tilt a stick must pass before it counts

    // Filled by the input sources.
    ButtonStates keys;        // keyboard keys and mouse buttons
    ButtonStates padButtons;  // gamepad buttons
    TouchTracker touches;
    VirtualAxes axes;
    Vector2 mousePosition;              // pixels from the bottom-left corner
    Vector2 mouseScrollDelta;           // wheel steps this frame; y > 0 is away from the player
    bool mouseFromTouch = false;        // the left button last went down for a finger, not a real mouse
    Vector2 rawSticks[2];               // -1..1 each way, y up, before the dead zone
    float triggers[2] = {0, 0};         // 0 released .. 1 fully pulled; left, right
    int screenWidth = kDefaultWidth;    // pixels
    int screenHeight = kDefaultHeight;  // pixels

    void BeginFrame();
    void EndFrame();
    // Lets go of everything (the window lost focus, the pad was unplugged).
    void ReleaseAll();

    bool GetKey(std::string_view name) const { return keys.Held(name); }
    bool GetKeyDown(std::string_view name) const { return keys.Down(name); }
    bool GetKeyUp(std::string_view name) const { return keys.Up(name); }
    bool anyKey() const { return keys.AnyHeld(); }
    bool anyKeyDown() const { return keys.AnyDown(); }
    bool GetPadButton(std::string_view name) const { return padButtons.Held(name); }
    bool GetPadButtonDown(std::string_view name) const { return padButtons.Down(name); }
    bool GetPadButtonUp(std::string_view name) const { return padButtons.Up(name); }

    // The stick with the dead zone taken out: 0 inside it, then rising smoothly to 1 at full tilt.
    Vector2 GetStick(Stick which) const;
    float GetTrigger(Stick which) const { return triggers[static_cast<int>(which)]; }

    int touchCount() const { return static_cast<int>(touches.Touches().size()); }
    Touch GetTouch(int index) const;  // a Canceled touch with id -1 when out of range

    // A named axis with the keys and the left stick folded into "Horizontal" and "Vertical".
    float GetAxis(std::string_view name) const;
};

}  // namespace engine
