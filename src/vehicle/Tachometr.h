// The engine-speed gauge: turns its needle (the image on its own object) by the rpm it is
// fed (the car's signals feed it from the drive controller).
#pragma once

#include "platform/engine/Behaviour.h"

class Tachometr : public engine::Behaviour {
public:
    // Authored with the gauge.
    float currentRPM = 0;
    float topRPM = 8000;
    int minAnglePointer = -90;  // degrees at 0
    int maxAnglePointer = 180;  // degrees at topRPM

    void SetCurrentRpm(float _currentRPM) { currentRPM = _currentRPM; }

    void Update() override;
};
