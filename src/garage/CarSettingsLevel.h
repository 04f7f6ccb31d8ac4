// The paint of one car of the single-screen garage as a colour list with a locked flag per
// colour (stored as "ColorSet" n, the newer garage's list). It also paints the car in the
// levels, so the car driven wears the colour chosen in the garage.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

class CarSettingsLevel : public engine::Behaviour {
public:
    // Authored with the car.
    int carId = 0;
    std::vector<engine::Ref<engine::GameObject>> colorableParts;  // parts without a renderer are skipped
    std::vector<engine::Color> colors;
    std::vector<bool> locked;  // per colour; replaced from the store in the garage
    std::string colorName = "_MaskColor";
    int defaultColor = 0;  // never locked

    void SetColor(int num);           // paints and stores colour num
    void OpenedRewardColor(int num);  // paints, unlocks and stores the list

    void Start() override;

    // ---- run time ----
    bool isMenu = false;  // in the single-screen garage

private:
    void Paint(int num);
};
