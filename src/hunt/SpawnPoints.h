// The level's animal spawn points: its own direct children. It scatters the animals over
// them when the level starts, finds the point farthest from the walker for an animal that
// comes back, brings each collected animal back five seconds later, and frightens the
// animals when the player shoots.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

class SpawnPoints : public engine::Behaviour {
public:
    // Authored with the level.
    engine::Ref<engine::Transform> animals;  // its direct children are the level's animals
    engine::Vector3 keepClearOf;             // where the car starts: no dangerous animal near it
    float keepClearRadius = 0;               // world units; 0 keeps nothing clear

    // The position of the spawn point farthest from `player`; the first of equals wins, the
    // origin when there are none.
    engine::Vector3 GetFarSpawnPoint(const engine::Transform& player) const;
    // The same for this animal: a dangerous one never comes back near the car's start.
    engine::Vector3 GetFarSpawnPoint(const engine::Transform& player, const engine::GameObject& animal) const;
    bool Allowed(const engine::Transform& point, const engine::GameObject& animal) const;
    // Starts the animal's respawn routine and returns at once.
    void Resurrection(engine::GameObject& animal);
    // The player shot: every living Enemy2 animal within 100 units of the walker panics.
    void Scare();

    void Awake() override;
    void Start() override;
    const engine::NameTable* Names() const override;

    // ---- run time ----
    std::vector<engine::Ref<engine::Transform>> spawnPoints;     // own children, in child order
    std::vector<engine::Ref<engine::Transform>> animalList;      // animals active at creation
    std::vector<engine::Ref<engine::Transform>> spawnPointsTmp;  // used up by the start-up scatter
    std::vector<engine::Ref<engine::Transform>> animalListTmp;

private:
    engine::Routine Respawn(engine::Ref<engine::GameObject> animal);
    void ResurrectionMessage(engine::Ref<engine::GameObject> animal);  // Enemy3's "Resurrection"
};
