// A level edge for the vehicle: any collider of the player's car stops it dead and shows the
// warning. The warning goes again once the whole car has left the edge back towards the side
// it first came from, the hunting ground; a car that rolled on through keeps it.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

class StopTrigger : public engine::Behaviour {
public:
    std::string playerCarTag = "Player";        // tag of the player's vehicle's root object
    engine::Ref<engine::GameObject> blockBack;  // warning shown at the edge

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsPlayerCar(const engine::Collider& other) const;
    // Where a point lies across the edge: signed distance along the edge box's thinnest axis.
    float Across(const engine::Vector3& world) const;

    // ---- run time ----
    int carPartsInside = 0;    // the car's colliders now inside the edge
    bool knowsInside = false;  // the car has met this edge once
    float insideSign = 1;      // the sign of Across on the hunting ground's side
};
