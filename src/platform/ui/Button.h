// A button: a touch that goes down on it and comes up inside it clicks. While a finger is
// down on it the button is held (pedals and the fire button read isHeld() every frame) and
// its graphic takes the pressed tint; a button that is not interactable is tinted as
// disabled and lets touches through to whatever lies under it.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {

class Graphic;

class Button : public Behaviour {
public:
    // Authored by the UI builder.
    bool interactable = true;
    EventList<> onClick;        // released inside after going down on it
    EventList<> onPointerDown;  // a finger went down on it
    EventList<> onPointerUp;    // that finger came up, inside or not, or the button went away
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> targetGraphic;  // tinted; empty: the graphic on this object

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isHeld() const { return held; }
    Color CurrentTint() const;

    // A click without a finger (the script's `click PATH`); false when not interactable.
    bool Click();
    // The pointer layer's calls.
    void PointerDown();
    void PointerUp();

    void OnDisable() override;

private:
    // ---- run-time ----
    bool held = false;
};

}  // namespace engine
