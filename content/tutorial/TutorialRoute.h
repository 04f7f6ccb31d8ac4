// Where the tutorial's steps happen on the forest ground: found from the world's layout, so
// the route follows the track and ends on open ground.
#pragma once

#include "content/levels/World.h"

namespace content {

struct TutorialRoute {
    engine::Vector3 start;   // the car's spawn point
    engine::Vector3 stop;    // where the car is to stop, along the track
    engine::Vector3 walkTo;  // the mark the hunter walks to first
    engine::Vector3 animal;  // where the stag grazes
};

TutorialRoute PlanTutorialRoute(const WorldLayout& w);

}  // namespace content
