/*
 * Writes the car's rounded speed into a Text each frame, searching for a car as long as none is
 * set.
 */
#include "platform/packages/vehicle/SpeedText.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/ui/Text.h"

namespace engine {

void SpeedText::Update() {
    if (!car) car = Engine::Current().FindObjectOfType<DriveController>();
    Text* label = text ? text.get() : GetComponent<Text>();
    if (!label || !car) return;
    // CurrentSpeed carries no sign, so ForwardSpeed picks the form: rolling straight back at 12.4
    // reads "R 12 km/h".
    const int kmh = static_cast<int>(std::lround(car->CurrentSpeed()));
    // Backing up reads as such, like the gear lever's R.
    label->text = car->ForwardSpeed() < -1 ? fmt::format("R {} km/h", kmh) : fmt::format("{} km/h", kmh);
}

}  // namespace engine
