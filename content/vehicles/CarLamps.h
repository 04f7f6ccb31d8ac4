// The car's lamps as their own named parts (a model rework keeps the names): the headlamp
// bar with its two beams, four indicators with glows, the brake lamp and the reversing lamp
// with their glows, all worked by the car's CarLights, and CarSignals telling it when the
// car brakes or reverses.
#pragma once

#include "platform/engine/GameObject.h"

namespace content {

void BuildCarLamps(engine::GameObject& car);

}  // namespace content
