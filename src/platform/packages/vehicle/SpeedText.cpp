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
    label->text = fmt::format("{} km/h", static_cast<int>(std::lround(car->CurrentSpeed())));
}

}  // namespace engine
