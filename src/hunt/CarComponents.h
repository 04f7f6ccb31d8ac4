// The boarding anchors of a drivable vehicle; all transforms inside the vehicle.
#pragma once

#include "platform/engine/Engine.h"

class CarComponents : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> seatPoint;      // the driving pose; the figure rides attached to it
    engine::Ref<engine::Transform> seatPoint2;     // where the sit-down motion starts
    engine::Ref<engine::Transform> door;           // the driver's door: local yaw 0 shut, 60 open
    engine::Ref<engine::Transform> openDoorPoint;  // where the figure stands outside the open door
    engine::Ref<engine::GameObject> doorTrigger;   // not used by the sequence
};
