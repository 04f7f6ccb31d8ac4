// Input played from a script, like a player would: the headless runner turns its script
// lines into these calls at their times, and tests call them directly. Each call takes
// effect at the next frame's input step.
//
//   Tap("escape")            down in that frame, up in the next (the script's `key NAME`)
//   Hold("w", 2)             held for 2 seconds of unscaled time, then released
//   Press / Release          held until told otherwise
//   SetAxis("Vertical", 1)   a named axis, kept until set again
//   TouchDrag(x, y, dx, dy, s)  a finger down at (x, y), moved evenly by (dx, dy) over s
//                            seconds, then lifted: Began, Moved ..., Ended
//   TapAt(x, y)              a finger down and up again on the spot
//   ClickAt(x, y)            a real mouse's left click there (not a finger)
//
// Positions are pixels from the bottom-left corner. A finger that gets id 0 also acts as the
// mouse (position and "mouse 0"), as the mouse is touch 0 on desktop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"

namespace engine {

class ScriptedInputSource : public InputSource {
public:
    void Tap(std::string key);
    void Hold(std::string key, float seconds);
    void Press(std::string key);
    void Release(std::string key);
    void SetAxis(std::string name, float value);
    void SetStick(Stick which, Vector2 value);
    void PressPadButton(std::string name);
    void ReleasePadButton(std::string name);
    void SetMousePosition(Vector2 position);
    void TouchDrag(float x, float y, float dx, float dy, float seconds);
    void TapAt(float x, float y);
    void ClickAt(float x, float y);
    void SetScreenSize(int width, int height);

    // Nothing queued, held or dragging: the script may move on.
    bool Idle() const { return queued.empty() && holds.empty() && drags.empty(); }

    void Poll(InputState& state, float dt) override;

private:
    struct HeldKey {
        std::string key;
        float secondsLeft;
    };
    struct Drag {
        int fingerId;
        Vector2 from, by;
        float seconds, elapsed;
    };
    void Queue(std::function<void(InputState&)> command) { queued.push_back(std::move(command)); }
    static void FingerDown(InputState& s, int fingerId, Vector2 at);
    static void FingerMove(InputState& s, int fingerId, Vector2 at);
    static void FingerUp(InputState& s, int fingerId, Vector2 at);

    std::vector<std::function<void(InputState&)>> queued;
    std::vector<HeldKey> holds;
    std::vector<Drag> drags;
};

}  // namespace engine
