// Where the player's car appears in a hunting level: at level start it creates the car
// chosen in the garage (or `testIndex`, to try a car without touching the saved choice)
// and hands it to the level controller.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

class SelectedObjectIndex;

class SpawnPoint : public engine::Behaviour {
public:
    // Authored with the level.
    int testIndex = -1;                  // 0 or more: this car instead of the saved choice
    std::vector<engine::Template> cars;  // one template per car index, in the garage's order

    void Awake() override;
    void Start() override;

    // ---- run time ----
    engine::Ref<SelectedObjectIndex> selectedCar;  // the saved choice, on the same object
    engine::Ref<engine::GameObject> car;           // the copy placed in this level
};
