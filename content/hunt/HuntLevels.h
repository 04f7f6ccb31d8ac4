// The two hunting levels, "hunt_forest" and "hunt_savanna": a world, the player's rig, the
// car spawn point with the garage's cars, the animals over their spawn points, the level
// edges, money packs, and the level's game-services object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/levels/World.h"
#include "hunt/Animal.h"

namespace engine {
class Scene;
}

namespace content {

// What makes one hunting level differ from another.
struct LevelPlan {
    std::string scene;                                 // the level's scene; the game over's retry reloads it
    std::vector<Animal> species;                       // the kinds of animal, one statistics row each
    int perSpecies = 2;                                // animals of each kind
    std::function<WorldLayout(engine::Scene&)> world;  // builds the ground and says where things go
    std::string moneyPackKey;                          // store key of the taken marks of its money packs
};

// A level from its plan. A world with fewer animal spawn points than the plan has animals
// gets only as many animals as points (with a warning): two animals never start in one place.
void BuildHuntLevel(engine::Scene& scene, const LevelPlan& plan);

void BuildHuntForest(engine::Scene& scene);
void BuildHuntSavanna(engine::Scene& scene);

}  // namespace content
