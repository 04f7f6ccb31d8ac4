/*
 * Opens and closes the frame for the button sets and touches, and works out stick and axis values
 * when asked. Buttons, touches and the wheel start afresh in BeginFrame, while sticks, triggers
 * and the mouse position keep their last value until a source changes them.
 */
#include "platform/input/InputState.h"

#include "platform/math/Mathf.h"

namespace engine {

void InputState::BeginFrame() {
    keys.BeginFrame();
    padButtons.BeginFrame();
    touches.BeginFrame();
    mouseScrollDelta = {};
}

void InputState::EndFrame() {
    touches.EndFrame();
}

void InputState::ReleaseAll() {
    keys.ReleaseAll();
    padButtons.ReleaseAll();
    touches.CancelAll();
    rawSticks[0] = rawSticks[1] = {};
    triggers[0] = triggers[1] = 0;
}

Vector2 InputState::GetStick(Stick which) const {
    Vector2 raw = rawSticks[static_cast<int>(which)];
    float m = raw.magnitude();
    // The first test also returns for a centred stick, which keeps m from being a zero divisor
    // below; the second does the same for 1 - stickDeadZone. With a zone of 0.2, a tilt of 0.6
    // gives 0.4 / 0.8 = 0.5.
    if (m <= stickDeadZone || stickDeadZone >= 1) return {};
    // Radial zone, rescaled so the first step past it is small rather than a jump.
    float scaled = Mathf::Clamp01((m - stickDeadZone) / (1 - stickDeadZone));
    return raw * (scaled / m);
}

Touch InputState::GetTouch(int index) const {
    const auto& all = touches.Touches();
    if (index < 0 || index >= static_cast<int>(all.size())) return {};
    return all[static_cast<size_t>(index)];
}

float InputState::GetAxis(std::string_view name) const {
    float value = axes.Value(name);
    auto keyPair = [this](std::string_view plusA, std::string_view plusB, std::string_view minusA,
                          std::string_view minusB) {
        float v = 0;
        if (keys.Held(plusA) || keys.Held(plusB)) v += 1;
        if (keys.Held(minusA) || keys.Held(minusB)) v -= 1;
        return v;
    };
    if (name == "Horizontal") {
        value += keyPair("d", "right", "a", "left") + GetStick(Stick::Left).x;
    } else if (name == "Vertical") {
        value += keyPair("w", "up", "s", "down") + GetStick(Stick::Left).y;
    } else {
        return value;
    }
    // Keys, stick and virtual axis add up, so "d" with a full right tilt makes 2 and is cut to 1.
    // Other names return above, unclamped.
    return Mathf::Clamp(value, -1.0f, 1.0f);
}

}  // namespace engine
