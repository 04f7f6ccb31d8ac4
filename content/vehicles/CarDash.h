// The driving display's lights, horn, gauges and camera switch, for any level with a car.
#pragma once

#include "platform/engine/GameObject.h"

namespace content {

// Adds them to `display`; `camera` is the driving camera (with its VehicleCamera), which
// gets the driver's-seat view beside the chase view.
void BuildCarDash(engine::GameObject& display, engine::GameObject& camera);

}  // namespace content
