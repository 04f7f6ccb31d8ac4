// Puts the garage's chosen car on a race's start: the level holds one copy of every car as
// this object's children, in the garage's order; the chosen one ("SelectedCarIndex") is moved
// onto "StartPoint" and every other one switched off.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class GameCarList : public engine::Behaviour {
public:
    // ---- run time ----
    std::vector<engine::Ref<engine::GameObject>> carList;  // the children, rebuilt on waking

    int CurrentCar() const { return currentCar; }
    engine::GameObject* Chosen() const;  // null when the stored index names no car

    void Awake() override;

private:
    int currentCar = 0;
    engine::Ref<engine::GameObject> carStartPointT;  // "StartPoint"
};
