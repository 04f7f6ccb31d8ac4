// The game's own scenes on the headless platform: every service a run has, a store in
// memory (unless the test does without one) and the scenes registered, ready to load.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/system/PrefStore.h"
#include "support/EngineFixture.h"

namespace content_test {

inline engine::Options Headless() {
    engine::Options o;
    o.headless = true;
    return o;
}

class GameSceneTest : public testing_support::EngineTest {
protected:
    explicit GameSceneTest(bool withStore = true) : platform(Headless()) {
        hooks = platform.Hooks();
        platform.AddServices(engine());
        if (withStore) store = &engine().AddService(engine::PrefStore::OpenInMemory());
        content::RegisterScenes(engine());
    }

    // The object at `path` of the running scene; the test fails without it.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = engine().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    engine::HeadlessPlatform platform;
    engine::ScriptHooks hooks;
    engine::PrefStore* store = nullptr;
};

}  // namespace content_test
