// The controls every level's displays share: the four pedals of the driving display, its
// speed readout, the on-foot display's move stick and look area, and the way out of a level
// to the menu.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"

namespace content {

// Gas and brake on the right, steering on the left, at the bottom of `display`.
void AddPedals(engine::GameObject& display);
// The car's speed, bottom centre.
void AddSpeedText(engine::GameObject& display);
// A stick bottom left that walks, and the right half of the screen that looks around.
void AddMoveStick(engine::GameObject& display);
void AddLookArea(engine::GameObject& display);

// Leaving the level is a break: an interstitial may show, and the menu starts with its
// clock running (a game over or the pause froze it). Without a menu, `fallbackScene`.
std::function<void()> LeaveToMenu(const std::string& fallbackScene);

}  // namespace content
