// For the level and herd benchmarks: the game headless with its scenes, a level loaded and
// settled, extra animals scattered over it, and the bare herd set-up of a walker among
// animals under a controller that does not board him.
#pragma once

#include <cmath>

#include <fmt/format.h>

#include "content/Scenes.h"
#include "content/animals/Animals.h"
#include "hunt/GameController3.h"
#include "platform/engine/Engine.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/system/PrefStore.h"

namespace bench_support {

inline constexpr float kFrame = 1.0f / 60;

inline engine::Options HeadlessOptions() {
    engine::Options o;
    o.headless = true;
    return o;
}

// The game's services and scenes on a headless engine.
struct HeadlessGame {
    engine::Engine engine{engine::EngineConfig{.seed = 1, .headless = true}};
    engine::HeadlessPlatform platform{HeadlessOptions()};
    HeadlessGame() {
        platform.AddServices(engine);
        engine.AddService(engine::PrefStore::OpenInMemory());
        content::RegisterScenes(engine);
    }
    // Loads `scene` and plays `frames` of it (120: boarding done, animals scattered).
    void Load(const char* scene, int frames = 120) {
        engine.LoadSceneNow(scene);
        for (int i = 0; i < frames; ++i)
            engine.Frame(kFrame);
    }
};

// A hunting level's own mix of `n` more animals dropped over its ground, every third an Enemy3.
inline void AddHerd(engine::Engine& e, int n) {
    engine::Transform* parent = &e.Find("Animals")->transform();
    const Animal kinds[] = {Animal::zebra, Animal::gazelle, Animal::buffalo, Animal::giraffe};
    for (int i = 0; i < n; ++i) {
        engine::Vector3 at{e.random().Range(100.0f, 900.0f), 40, e.random().Range(100.0f, 900.0f)};
        const content::AnimalBrain brain =
            i % 3 == 2 ? content::AnimalBrain::Enemy3 : content::AnimalBrain::Enemy2;
        engine::GameObject& a = engine::Instantiate(content::AnimalTemplate(kinds[i % 4], brain), at);
        a.name = fmt::format("herd {}", i);
        a.transform().SetParent(parent, true);
    }
}

// A walker on foot and an empty "Animals" root, no bodies and no meshes: the herd's own code.
struct HerdLevel {
    engine::GameObject* walker = nullptr;
    engine::GameObject* animals = nullptr;

    explicit HerdLevel(engine::Engine& e) {
        e.Build([&] {
            auto& controller = e.CreateObject("Level").AddComponent<GameController3>();
            controller.SetEnabled(false);  // no boarding: the hunter walks
            walker = &e.CreateObject("Walker");
            walker->tag = "PlayerFPS";
            controller.SetPlayer(walker);
            animals = &e.CreateObject("Animals");
        });
    }
    // Where the i-th of n animals stands: a square grid over the 1000 x 1000 map.
    static engine::Vector3 GridPlace(int i, int n) {
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        const float spacing = 1000.0f / side;
        return {(i % side + 0.5f) * spacing, 0, (i / side + 0.5f) * spacing};
    }
    // The walker crosses the map on a slow loop through the herd, `dt` a frame.
    void MoveWalker(int frame, float dt) {
        const float a = frame * dt * 0.05f;
        walker->transform().SetPosition({500 + 450 * std::cos(a), 0, 500 + 450 * std::sin(a * 1.3f)});
    }
};

}  // namespace bench_support
