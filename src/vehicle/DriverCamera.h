// On the driver's-seat camera: while it is on, the parts of the car that would block the
// driver's view (the cab roof, the hunter's own figure) are switched off.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class DriverCamera : public engine::Behaviour {
public:
    // Authored with the car; entries may be empty.
    std::vector<engine::Ref<engine::GameObject>> meshes;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool on);
};
