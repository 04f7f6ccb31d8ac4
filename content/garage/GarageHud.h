// The garage's screens: the money and free coins at the top at all times, the main page
// with the way to each station and on to a hunt, the car, outfit and weapon pages, and the
// dialogs (no money, free coins, unlock by video).
#pragma once

#include "content/garage/GarageRoom.h"
#include "platform/engine/Engine.h"

class GarageController2;

namespace content {

// Builds the screens over the room and wires the views' arrivals to them. `hunt` loads the
// level the Hunt button leads to.
// `hunt` is the Hunt button's way to a level, `menu` the Menu button's way back.
void BuildGarageHud(engine::Scene& scene, GarageRoom& room, GarageController2& controller,
                    std::function<void()> hunt, std::function<void()> menu);

}  // namespace content
