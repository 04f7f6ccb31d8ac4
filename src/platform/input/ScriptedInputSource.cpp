/*
 * Plays scripted input by queueing each call as a command and running the queue in the next Poll.
 * Commands that take time leave a record in holds or drags, which later Polls advance until it
 * runs out. Calls made between two Polls run in the order they were made and all land in the same
 * frame. The queued lambdas of Hold, Release and TouchDrag capture this, so the source must stay
 * at its address while they wait.
 */
#include "platform/input/ScriptedInputSource.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kTimeEpsilon = 1e-5f;  // a 0.5 s hold at 60 fps ends after 30 frames, not 31
}

void ScriptedInputSource::Tap(std::string key) {
    Queue([key = std::move(key)](InputState& s) {
        s.keys.Press(key);
        s.keys.Release(key);  // lands in the next frame
    });
}

void ScriptedInputSource::Hold(std::string key, float seconds) {
    Queue([this, key = std::move(key), seconds](InputState& s) {
        s.keys.Press(key);
        // Added after this Poll's countdown has run, so the frame of the press costs no time and
        // the first dt comes off in the next Poll.
        holds.push_back({key, seconds});
    });
}

void ScriptedInputSource::Press(std::string key) {
    Queue([key = std::move(key)](InputState& s) { s.keys.Press(key); });
}

void ScriptedInputSource::Release(std::string key) {
    Queue([this, key = std::move(key)](InputState& s) {
        // Forgets any running hold of this key, or its countdown would later release a new press
        // of the same key.
        std::erase_if(holds, [&key](const HeldKey& h) { return h.key == key; });
        s.keys.Release(key);
    });
}

void ScriptedInputSource::SetAxis(std::string name, float value) {
    Queue([name = std::move(name), value](InputState& s) { s.axes.Set(name, value); });
}

void ScriptedInputSource::SetStick(Stick which, Vector2 value) {
    Queue([which, value](InputState& s) { s.rawSticks[static_cast<int>(which)] = value; });
}

void ScriptedInputSource::PressPadButton(std::string name) {
    Queue([name = std::move(name)](InputState& s) { s.padButtons.Press(name); });
}

void ScriptedInputSource::ReleasePadButton(std::string name) {
    Queue([name = std::move(name)](InputState& s) { s.padButtons.Release(name); });
}

void ScriptedInputSource::SetMousePosition(Vector2 position) {
    Queue([position](InputState& s) { s.mousePosition = position; });
}

void ScriptedInputSource::SetScreenSize(int width, int height) {
    Queue([width, height](InputState& s) {
        s.screenWidth = width;
        s.screenHeight = height;
    });
}

void ScriptedInputSource::TouchDrag(float x, float y, float dx, float dy, float seconds) {
    Queue([this, x, y, dx, dy, seconds](InputState& s) {
        Vector2 from{x, y};
        int id = s.touches.Begin(from);
        FingerDown(s, id, from);
        // A negative duration becomes 0, which makes the drag finish in the next Poll.
        drags.push_back({id, from, {dx, dy}, std::max(seconds, 0.0f), 0});
    });
}

void ScriptedInputSource::TapAt(float x, float y) {
    Queue([x, y](InputState& s) {
        Vector2 at{x, y};
        int id = s.touches.Begin(at);
        FingerDown(s, id, at);
        s.touches.End(id, at);  // the tracker spreads it over two frames
        FingerUp(s, id, at);
    });
}

void ScriptedInputSource::ClickAt(float x, float y) {
    Queue([x, y](InputState& s) {
        Vector2 at{x, y};
        int id = s.touches.Begin(at, 0);  // on desktop the mouse is touch 0
        s.mousePosition = at;
        s.keys.Press("mouse 0");
        s.mouseFromTouch = false;
        s.touches.End(id, at);
        s.keys.Release("mouse 0");
    });
}

void ScriptedInputSource::FingerDown(InputState& s, int fingerId, Vector2 at) {
    // Only finger 0 doubles as the mouse; other fingers exist as touches alone.
    if (fingerId != 0) return;
    s.mouseFromTouch = true;
    s.mousePosition = at;
    s.keys.Press("mouse 0");
}

void ScriptedInputSource::FingerMove(InputState& s, int fingerId, Vector2 at) {
    s.touches.Move(fingerId, at);
    if (fingerId == 0) s.mousePosition = at;
}

void ScriptedInputSource::FingerUp(InputState& s, int fingerId, Vector2 at) {
    if (fingerId != 0) return;
    s.mousePosition = at;
    s.keys.Release("mouse 0");
}

void ScriptedInputSource::Poll(InputState& state, float dt) {
    // What started in earlier frames moves on first; what is queued now starts this frame.
    for (auto& h : holds)
        h.secondsLeft -= dt;
    for (auto& h : holds)
        if (h.secondsLeft <= kTimeEpsilon) state.keys.Release(h.key);
    std::erase_if(holds, [](const HeldKey& h) { return h.secondsLeft <= kTimeEpsilon; });

    for (auto& d : drags) {
        d.elapsed += dt;
        bool done = d.elapsed + kTimeEpsilon >= d.seconds;
        // Testing done first avoids dividing by a zero duration and puts the last point exactly at
        // from + by. Otherwise t is the share of time gone: 0.25 s into a 0.5 s drag by (100, 0)
        // gives t = 0.5 and a point 50 pixels to the right.
        float t = done ? 1.0f : d.elapsed / d.seconds;
        Vector2 at = d.from + d.by * t;
        FingerMove(state, d.fingerId, at);
        if (done) {
            state.touches.End(d.fingerId, at);
            FingerUp(state, d.fingerId, at);
        }
    }
    // Same test as done above, with elapsed unchanged since, so the drags removed are the ones
    // whose finger was just lifted.
    std::erase_if(drags, [](const Drag& d) { return d.elapsed + kTimeEpsilon >= d.seconds; });

    // The queue is moved out before it runs, so a command that queues another would not grow the
    // vector being walked; the new one would wait for the next Poll.
    auto batch = std::move(queued);
    queued.clear();
    for (auto& command : batch)
        command(state);
}

}  // namespace engine
