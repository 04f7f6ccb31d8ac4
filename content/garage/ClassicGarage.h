// The single-screen garage: the car on a turntable with the camera orbiting it, its price
// and buy or select, the paint row with colours locked by video and by time, and the
// hunter beside it with the outfit and weapon shop. It sells from the same stored entries
// as the newer garage.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"

class GarageController;
class GarageGUIController;
class CustomTps;
class CustomWeapon;

namespace content {

inline constexpr int kClassicColours = 5;  // the paint row's slots; every car has that many

struct ClassicParts {
    engine::Ref<engine::GameObject> main;  // tagged "MAIN": controller, widgets, wallet, shop
    engine::Ref<GarageController> controller;
    engine::Ref<GarageGUIController> gui;
    engine::Ref<CustomTps> tps;
    engine::Ref<CustomWeapon> weapon;
    std::vector<engine::Ref<engine::GameObject>> cars;
};

// The world: turntable, cars with their records and paint, the figure and the weapons.
ClassicParts BuildClassicGarageRoom(engine::Scene& scene);
// The screen over it, wired to the parts.
void BuildClassicGarageHud(engine::Scene& scene, ClassicParts& parts);

void BuildClassicGarage(engine::Scene& scene);

}  // namespace content
