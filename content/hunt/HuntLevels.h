// The two hunting levels, "hunt_forest" and "hunt_savanna": a world, the player's rig, the
// car spawn point with the garage's cars, the animals over their spawn points, the level
// edges, money packs, and the level's game-services object.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildHuntForest(engine::Scene& scene);
void BuildHuntSavanna(engine::Scene& scene);

}  // namespace content
