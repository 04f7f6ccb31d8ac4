/*
 * Feeds a finger's movement per frame to two axes. Listen registers with Input, from OnEnable or
 * later from Update once the service exists; OnInputPolled then claims a finger, writes its scaled
 * delta and sets wrote, so that the zeroing after a drag happens once.
 */
#include "platform/packages/joystick/TouchArea.h"

#include "platform/input/Input.h"

namespace engine {

void TouchArea::OnEnable() {
    Listen();
}

void TouchArea::OnDisable() {
    if (InputState* s = Input::State()) {
        // Polling stops after this, so a drag cut short has to zero its axes here.
        if (wrote) {
            s->axes.Set(xAxis, 0);
            s->axes.Set(yAxis, 0);
        }
    }
    if (Input* in = Input::Current()) in->RemoveListener(*this);
    listening = false;
    fingerId = -1;
    wrote = false;
}

void TouchArea::Update() {
    if (!listening) Listen();
}

void TouchArea::Listen() {
    Input* in = Input::Current();
    if (!in) return;
    in->AddListener(*this, *this);
    listening = true;
}

void TouchArea::OnInputPolled(InputState& state) {
    if (fingerId < 0) {
        for (const Touch& t : state.touches.Touches())
            if (t.phase == TouchPhase::Began && area.Contains(t.position)) {
                fingerId = t.fingerId;
                break;
            }
    }
    if (fingerId < 0) {
        // Zero once after a drag; otherwise leave the axes to whoever else sets them.
        if (wrote) {
            state.axes.Set(xAxis, 0);
            state.axes.Set(yAxis, 0);
            wrote = false;
        }
        return;
    }
    const Touch* t = state.touches.Find(fingerId);
    Vector2 delta = t ? t->deltaPosition : Vector2{};
    // The lifting frame still writes its last movement: 12 pixels at 0.1 gives 1.2. The next poll
    // without a new drag zeroes the axes.
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) fingerId = -1;
    state.axes.Set(xAxis, delta.x * sensitivity);
    state.axes.Set(yAxis, delta.y * sensitivity);
    wrote = true;
}

}  // namespace engine
