// The driver figure that acts boarding and leaving the car, and the walking hunter's look.
#pragma once

#include "content/characters/HunterModel.h"
#include "platform/engine/Scene.h"
#include "platform/math/Color.h"

namespace content {

// Lengths of the driver figure's "Drive Car" motions, in seconds (the animator plays one
// clip of this length for each "CarStatus" value).
inline constexpr float kDriveClipLength = 0.8f;

// The driver figure: the hunter's model with Passenger and an animator that has the
// "Drive Car" state, the "CarStatus" float and the "DriveCar" bool.
engine::Template DriverFigureTemplate();

}  // namespace content
