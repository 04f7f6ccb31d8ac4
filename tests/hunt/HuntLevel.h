// A small hunting level for the animal and spawner tests: the level controller (left
// switched off, so the hunter stays on foot and nothing boards), its wallet and kill
// table, the walker, the spawn points and the parent of the animals. Animals are built
// like the content's, with no gravity so that a level without ground keeps them in place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/animals/Animals.h"
#include "hunt/Enemy2.h"
#include "hunt/Enemy3.h"
#include "hunt/GameController3.h"
#include "hunt/SpawnPoints.h"
#include "hunt/Stats.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/Analytics.h"
#include "platform/system/PrefStore.h"
#include "progress/PlayerMoney2.h"
#include "support/EngineFixture.h"

namespace hunt_test {

class HuntLevel : public testing_support::EngineTest {
protected:
    HuntLevel() {
        store = &engine().AddService(engine::PrefStore::OpenInMemory());
        analytics = &engine().AddService(std::make_unique<engine::Analytics>());
    }

    // Builds the level with spawn points at `points`; `animals` adds the animals (under
    // animalsRoot) inside the same build, so the spawner lists them when it is created.
    void BuildLevel(const std::vector<engine::Vector3>& points = {},
                    const std::function<void()>& animals = {}) {
        engine().Build([&] {
            engine::GameObject& level = Create("Level");
            wallet = &level.AddComponent<PlayerMoney2>();
            controller = &level.AddComponent<GameController3>();
            controller->SetEnabled(false);
            stats = &level.AddComponent<Stats>();
            AnimalClass row;
            row.animalType = Animal::fox;
            row.animalScore = 10;
            stats->animalEntity = {row};
            controller->stats = stats;
            damaged = &Create("Damaged");
            damaged->SetActive(false);
            controller->damagedGui = damaged;

            walker = &Create("Walker");
            walker->tag = "PlayerFPS";
            auto& body = walker->AddComponent<engine::Rigidbody>();
            body.isKinematic = true;
            walkerCollider = &walker->AddComponent<engine::CapsuleCollider>();
            walker->transform().SetPosition({500, 0, 500});  // far from everything
            controller->SetPlayer(walker);

            engine::GameObject& spawner = Create("SpawnPoints");
            for (size_t i = 0; i < points.size(); ++i)
                Create("Point" + std::to_string(i), &spawner.transform()).transform().SetPosition(points[i]);
            animalsRoot = &Create("Animals");
            spawn = &spawner.AddComponent<SpawnPoints>();
            spawn->animals = &animalsRoot->transform();
            controller->animalSpawnPoints = spawn;
            if (animals) animals();
        });
        Step(1, 0.02f);  // Start: the animals take the walker from the controller
    }

    // An animal under animalsRoot, woken only once it is fully authored; without a body the
    // herd walks it itself.
    template <class Brain>
    Brain& AddAnimal(const engine::Vector3& at, Animal species = Animal::fox,
                     std::vector<std::string> anims = {content::AnimalClip::idle}, bool withBody = true) {
        Brain* brain = nullptr;
        engine().Build([&] {
            engine::GameObject& o = Create(std::string(AnimalName(species)), &animalsRoot->transform());
            o.transform().SetPosition(at);
            if (withBody) {
                auto& body = o.AddComponent<engine::Rigidbody>();
                body.useGravity = false;
                o.AddComponent<engine::BoxCollider>();
            }
            engine::GameObject& myself = Create("Myself", &o.transform());
            content::AddAnimalClips(myself.AddComponent<engine::Animation>());
            brain = &o.AddComponent<Brain>();
            content::AuthorAnimal(brain->Authoring(), content::Species(species));
            brain->Authoring().anims = std::move(anims);
            brain->Authoring().Myself = &myself.transform();
        });
        return *brain;
    }

    void PlaceWalker(const engine::Vector3& at) { walker->transform().SetPosition(at); }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->Events())
            n += e == name;
        return n;
    }

    engine::PrefStore* store = nullptr;
    engine::Analytics* analytics = nullptr;
    PlayerMoney2* wallet = nullptr;
    GameController3* controller = nullptr;
    Stats* stats = nullptr;
    engine::GameObject* damaged = nullptr;
    engine::GameObject* walker = nullptr;
    engine::Collider* walkerCollider = nullptr;
    engine::GameObject* animalsRoot = nullptr;
    SpawnPoints* spawn = nullptr;
};

}  // namespace hunt_test
