// Where input comes from: SDL's events in a window, a script in the headless runner and tests.
#pragma once

namespace engine {

class InputState;

class InputSource {
public:
    virtual ~InputSource() = default;
    // Called once a frame, in the engine's input step. dt is the frame's unscaled time, so a
    // scripted hold still ends while the game is paused.
    virtual void Poll(InputState& state, float dt) = 0;
};

}  // namespace engine
