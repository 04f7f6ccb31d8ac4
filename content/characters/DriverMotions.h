// The driver figure's motions, one for each step of getting in and out of the car. The
// figure's "Drive Car" state plays the one its "CarStatus" value picks. Each motion starts in
// the pose the one before it ended in, so the steps flow into each other: standing, stooped
// inside the door, seated with the hands on the wheel.
#pragma once

#include <vector>

#include "platform/animation/AnimatorTypes.h"
#include "platform/animation/PoseRig.h"

namespace content {

// The "CarStatus" values and the rule each one plays.
std::vector<engine::AnimatorMotion> DriveCarMotions();

// Adds the rules named by DriveCarMotions to the figure's rig.
void AddDriveCarRules(engine::PoseRig& rig);

}  // namespace content
