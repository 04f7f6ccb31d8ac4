/*
 * Turns one finger's drag into two axis values as input is polled. Listen registers the stick with
 * the Input service, from OnEnable or, while no service exists yet, from Update; OnInputPolled
 * then claims a finger, follows it by id and writes the axes. Recentre ends a drag, whether the
 * finger lifted or Hide switched the stick off.
 */
#include "platform/packages/joystick/Joystick.h"

#include "platform/input/Input.h"

namespace engine {

void Joystick::OnEnable() {
    Listen();
}

void Joystick::OnDisable() {
    if (Input* in = Input::Current()) in->RemoveListener(*this);
    listening = false;
}

void Joystick::Update() {
    if (!listening) Listen();  // the Input service came after this stick
}

void Joystick::Listen() {
    Input* in = Input::Current();
    if (!in) return;
    in->AddListener(*this, *this);
    listening = true;
}

void Joystick::Hide(bool hidden) {
    if (baseImage) baseImage->SetActive(!hidden);
    if (stickImage) stickImage->SetActive(!hidden);
    // Has to come before off is set, because Recentre writes its zeros only while off is false.
    if (hidden && !off) Recentre(Input::State());  // let go of what it was holding, once
    off = hidden;
}

void Joystick::Recentre(InputState* state) {
    // Read before the reset, so an idle stick leaves alone axes that something else has set.
    bool wasHolding = fingerId >= 0 || current != Vector2{};
    fingerId = -1;
    offset = {};
    current = {};
    if (stickImage) stickImage->transform().SetLocalPosition({});
    if (state && wasHolding && !off) {
        state->axes.Set(horizontalAxis, 0);
        state->axes.Set(verticalAxis, 0);
    }
}

void Joystick::OnInputPolled(InputState& state) {
    if (off) return;
    if (fingerId < 0) {
        for (const Touch& t : state.touches.Touches())
            if (t.phase == TouchPhase::Began && baseRect.Contains(t.position)) {
                fingerId = t.fingerId;
                break;
            }
        if (fingerId < 0) return;
    }
    const Touch* t = state.touches.Find(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
        Recentre(&state);
        return;
    }
    float r = Radius();
    offset = t->position - baseRect.center();
    // Caps the length and keeps the direction: with r 100, (150, 200) is 250 long, shrinks by 0.4
    // to (60, 80), and current becomes (0.6, 0.8).
    if (float m = offset.magnitude(); m > r) offset *= r / m;
    current = r > 0 ? offset / r : Vector2{};
    if (stickImage) stickImage->transform().SetLocalPosition({offset.x, offset.y, 0});
    state.axes.Set(horizontalAxis, current.x);
    state.axes.Set(verticalAxis, current.y);
}

}  // namespace engine
