// Everything a hunting level needs around the player: the level controller with its wallet,
// the walking hunter and his camera, the driver figure, the vehicle camera, both heads-up
// displays, the damage overlay, the game-over screen with its statistics, and the pause.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hunt/Animal.h"
#include "platform/engine/Engine.h"

class GameController3;

namespace content {

struct PlayerRigSettings {
    engine::Vector3 walkerStart;           // where the hunter stands before boarding
    std::vector<Animal> species;           // rows of the statistics panel
    std::function<int(Animal)> pointsFor;  // statistics points of one kill
    std::string retryScene;                // the game-over screen's retry reloads this
    float carDistance = 150;               // world units from the walker to the minimap's edge
};

struct PlayerRig {
    engine::Ref<GameController3> controller;
    engine::Ref<engine::GameObject> hunter;
    engine::Ref<engine::GameObject> hud;
};

// A level camera that sees everything but the minimap's markers.
engine::GameObject& AddCamera(engine::Scene& scene, const std::string& name);
// The walking hunter in the garage's outfit with its chosen weapon, looking through `camera`.
engine::GameObject& BuildHunter(engine::Scene& scene, const engine::Vector3& at, engine::GameObject& camera);

PlayerRig BuildPlayerRig(engine::Scene& scene, const PlayerRigSettings& settings);

}  // namespace content
