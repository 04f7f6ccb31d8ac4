// The driver figure that acts boarding and leaving the car, and the walking hunter's look.
#pragma once

#include "platform/engine/Scene.h"
#include "platform/math/Color.h"

namespace content {

// Lengths of the driver figure's "Drive Car" motions, in seconds (the animator plays one
// clip of this length for each "CarStatus" value).
inline constexpr float kDriveClipLength = 0.8f;

// A hunter built from primitives under `root`: legs, body, arms and head facing +Z, feet at
// the origin. Parts are named for the pose rules ("LegL", "LegR", "Body", "Body/Head" ...).
void BuildHunterModel(engine::GameObject& root, const engine::Color& jacket);

// The driver figure: the hunter's model with Passenger and an animator that has the
// "Drive Car" state, the "CarStatus" float and the "DriveCar" bool.
engine::Template DriverFigureTemplate();

}  // namespace content
