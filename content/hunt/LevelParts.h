// What the hunting levels build alike, whichever controller runs them: the car's spawn point
// with the garage's cars, the animals' map markers, the walls on the world's edge, and the
// statistics points a kill earns.
#pragma once

#include <array>
#include <vector>

#include "content/levels/World.h"
#include "hunt/Animal.h"
#include "platform/engine/Scene.h"

class MiniMap;

namespace content {

// Statistics points grow with the size and danger of the species, like its award.
int StatisticsPoints(Animal a);

// The garage's cars in its order, each wearing the paint stored for it.
std::vector<engine::Template> GarageCars();

// The object where the player's car starts: on the world's car start, facing along the track.
// The map follows the car only once the hunter drives: until then its car marker waits there,
// not at the world's corner.
engine::GameObject& AddCarSpawnPoint(engine::Scene& scene, const WorldLayout& w, MiniMap* map);

// The animal's markers on the minimap. `map` for a level whose controller does not hand the
// map to the animals itself.
void AddMapIcon(engine::GameObject& animal, MiniMap* map = nullptr);

// The four walls on the world's edge, in world positions.
struct EdgeWall {
    engine::Vector3 at, size;
};
std::array<EdgeWall, 4> EdgeWalls(const WorldLayout& w);

}  // namespace content
