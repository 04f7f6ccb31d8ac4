// The drivable 4x4s, in the order the garages list them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/math/Color.h"

namespace content {

struct CarLook {
    std::string name;
    engine::Color paint;       // body panels (the "_MaskColor"), until the garage repaints them
    engine::Color trim;        // bumpers, roof rack
    float cabinLength = 2.6f;  // a pickup has a short cab and an open bed
    bool roofRack = false;
    // What else tells the three apart at a glance.
    bool bullBar = false;     // a tube frame in front of the grille
    bool snorkel = false;     // an air intake up the right pillar
    bool roundLamps = false;  // round headlamps instead of square ones
};

const std::vector<CarLook>& CarLooks();
// The car's template: a root tagged "Player" with the drive controller, boarding anchors,
// the vehicle entrance trigger and drawn wheels. `paint` overrides the look's colour.
engine::Template CarTemplate(const CarLook& look);
engine::Template CarTemplate(const CarLook& look, const engine::Color& paint);

}  // namespace content
