/*
 * Samples the player's devices into a fresh DriveControls; brake stays 0, as pulling back arrives
 * as negative throttle.
 */
#include "platform/packages/vehicle/DriveControls.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace engine {

DriveControls DriveControls::FromPlayer() {
    DriveControls c;
    float triggers = Input::GetTrigger(Stick::Right) - Input::GetTrigger(Stick::Left);
    // Stick and trigger together can reach 2, hence the clamp.
    c.throttle = std::clamp(Input::GetAxis("Vertical") + triggers, -1.f, 1.f);
    c.steer = std::clamp(Input::GetAxis("Horizontal"), -1.f, 1.f);
    c.handbrake = Input::GetKey("space") || Input::GetPadButton("x");
    return c;
}

}  // namespace engine
