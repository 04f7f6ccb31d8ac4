// The display of the older hunting level: a foot display and a car display under one
// buttons panel, the money box that flashes on a reward, the pause menu laid out through
// GUIController2, the claw overlay, the game-over screen and the statistics table of `stats`,
// one row for each of `species`.
#pragma once

#include <string>
#include <vector>

#include "hunt/Animal.h"
#include "platform/engine/Engine.h"

class GameController2;
class GUIController2;
class Stats;

namespace content {

// Builds the display for `controller` and authors the controller's display fields.
GUIController2& BuildClassicHud(engine::Scene& scene, GameController2& controller,
                                const std::string& retryScene, Stats& stats,
                                const std::vector<Animal>& species);

}  // namespace content
