// A component that turns touches into axes (an on-screen stick, a look area) listens to the
// Input service: it hears each frame's input right after polling, before any Start or Update,
// so every reader of its axes sees this frame's value whatever the update order.
#pragma once

namespace engine {

class InputState;

class InputListener {
public:
    virtual void OnInputPolled(InputState& state) = 0;

protected:
    ~InputListener() = default;
};

}  // namespace engine
