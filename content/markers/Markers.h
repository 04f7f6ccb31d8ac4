// The minimap's marker templates. Each is a flat shape of unlit primitives on the minimap's
// layer, built for the heights and rotations the minimap gives it: the walker's and the
// vehicle's markers look straight down with their top towards the heading; the far markers
// point away from the map's centre, towards what they stand for.
#pragma once

#include "platform/engine/Scene.h"

namespace content::markers {

engine::Template WalkerMarker();       // an arrow along the walker's heading
engine::Template VehicleMarkerNear();  // the vehicle seen from above, nose first
engine::Template VehicleMarkerFar();   // an arrow at the map edge pointing out to the vehicle
engine::Template AnimalMarkerNear();   // a dot over the animal
engine::Template AnimalMarkerFar();    // an arrow at the map edge pointing out to the animal

}  // namespace content::markers
