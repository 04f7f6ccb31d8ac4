// The garage's showroom in the world: a lit hall with the car stand, the hunter's stand
// and the weapon stand, the garage camera and its view points, and the records that the
// pages drive (the cars with their paint, the dressed figure, the weapons on show).
#pragma once

#include <vector>

#include "content/characters/Outfit.h"
#include "platform/engine/Engine.h"

class MouseOrbitImproved;
class Menu2Controller;

namespace content {

struct GarageRoom {
    std::vector<engine::Ref<engine::GameObject>> cars;     // in the car order of the levels
    engine::Ref<engine::GameObject> figure;                // the hunter on his stand
    Outfit outfit;                                         // his four worn-item records
    std::vector<engine::Ref<engine::GameObject>> weapons;  // on the weapon stand
    engine::Ref<Menu2Controller> menu;                     // the camera's glide between views
    engine::Ref<MouseOrbitImproved> orbit;                 // the car view's orbit, off elsewhere
};

GarageRoom BuildGarageRoom(engine::Scene& scene);

}  // namespace content
