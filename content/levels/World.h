// The hunting worlds: the ground, the track, everything standing on the ground, the
// water, the sun and the air. A level builds one of them, then adds its controller, animals,
// cars and HUD on top, using the layout to know where things can go.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/math/Vector3.h"

namespace content {

struct WorldLayout {
    // The world square is [0, size] on X and Z, the square the animals roam; its middle is
    // `centre`, at height 0. Everything below is in world units of the scene.
    float size = 1000;
    engine::Vector3 centre{500, 0, 500};
    std::vector<engine::Vector3> track;         // points along a drivable track, on the ground
    engine::Vector3 carStart;                   // where the player's car spawns, on the track
    float carYaw = 0;                           // degrees; the car faces along the track
    std::vector<engine::Vector3> animalSpawns;  // 8-32 points on open ground, away from water and the start
    std::vector<engine::Vector3> herdSpots;     // 2-3 spots where a demo can drive to find animals
    std::function<float(float x, float z)> groundHeight;  // the terrain height at a point
};

// Rolling wooded hills around a lake, a dirt track, pines and broadleaf trees, rocks, a
// grey-blue sky and light fog. Everything goes under one root object "World"; the shapes are
// drawn from the engine's seeded random, so a seed gives the same world.
WorldLayout BuildForestWorld(engine::Scene& scene);

// Wide plains with a few rocky kopjes, a red-earth track, flat-crowned acacias, bushes and
// termite mounds, a waterhole, a warm sky and haze.
WorldLayout BuildSavannaWorld(engine::Scene& scene);

// A long valley of heath and meadow between two pine ridges, a gravel loop, a tarn, oaks and
// acacias at the woodland's edge: the older levels' reserve, with game of both grounds.
WorldLayout BuildClassicWorld(engine::Scene& scene);

}  // namespace content
