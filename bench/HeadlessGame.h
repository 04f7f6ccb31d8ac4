// For the headless benchmarks: the game's engine with the headless platform's services, an
// in-memory store and every scene registered, started in one scene (nothing stepped yet).
#pragma once

#include "content/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/system/PrefStore.h"

namespace bench_support {

struct HeadlessGame {
    engine::Engine engine{engine::EngineConfig{.seed = 1, .headless = true}};
    engine::HeadlessPlatform platform{Headless()};

    explicit HeadlessGame(const char* scene) {
        platform.AddServices(engine);
        engine.AddService(engine::PrefStore::OpenInMemory());
        content::RegisterScenes(engine);
        engine.LoadSceneNow(scene);
    }

    static engine::Options Headless() {
        engine::Options o;
        o.headless = true;
        return o;
    }
};

}  // namespace bench_support
