#include "platform/ui/Button.h"

namespace engine {

Color Button::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return held ? pressedColor : normalColor;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::PointerDown() {
    if (held || !IsInteractable()) return;
    held = true;
    onPointerDown.Invoke();
}

void Button::PointerUp() {
    if (!held) return;
    held = false;
    onPointerUp.Invoke();
}

void Button::OnDisable() {
    // A pedal hidden under the finger must not stay pressed.
    PointerUp();
}

}  // namespace engine
