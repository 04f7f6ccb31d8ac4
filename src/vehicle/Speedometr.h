// The speed gauge: turns its needle (the image on its own object) by the car's speed over
// the ground in km/h, measured every third frame; climbing and falling do not count.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Speedometr : public engine::Behaviour {
public:
    // Authored with the gauge.
    float currentSpeed = 0;     // km/h, the last measurement
    float topSpeed = 150;       // km/h at the end stop
    int minAnglePointer = -90;  // degrees at 0
    int maxAnglePointer = 180;  // degrees at topSpeed

    void SetCar(engine::GameObject* c) { car = c; }  // the level gives it the player's car

    void Update() override;

private:
    // ---- run time ----
    int showSpeedCounter = 0;             // frames since the last measurement
    engine::Ref<engine::GameObject> car;  // its physics body is measured
};
