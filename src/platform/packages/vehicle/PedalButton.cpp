/*
 * Sets the axis every frame while held but zeroes it just once on release, so an idle button
 * leaves alone an axis that another one holds.
 */
#include "platform/packages/vehicle/PedalButton.h"

#include "platform/engine/GameObject.h"
#include "platform/input/VirtualAxes.h"
#include "platform/ui/Button.h"

namespace engine {

void PedalButton::Update() {
    const Button* button = GetComponent<Button>();
    const bool held = button && button->isHeld();
    if (held) {
        VirtualAxes::SetAxis(axis, value);
    } else if (holding) {
        VirtualAxes::SetAxis(axis, 0);
    }
    holding = held;
}

// Gives back an axis still held when the button is disabled.
void PedalButton::OnDisable() {
    if (holding) VirtualAxes::SetAxis(axis, 0);
    holding = false;
}

}  // namespace engine
