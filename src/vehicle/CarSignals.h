// What the car tells its lamps and gauges: the reversing and brake lamps follow the drive
// controller, the rev counter its engine speed. On the car's root, beside CarLights.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

class CarLights;
class Tachometr;

namespace engine {
class DriveController;
}

class CarSignals : public engine::Behaviour {
public:
    // Authored with the car and its display; any may be empty.
    engine::Ref<CarLights> lights;
    engine::Ref<Tachometr> tachometr;

    void Start() override;
    void LateUpdate() override;

private:
    // ---- run time ----
    engine::Ref<engine::DriveController> drive;
    int reversing = -1, braking = -1;  // what the lamps were last told; -1: nothing yet
};
