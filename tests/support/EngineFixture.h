// Every test gets a fresh headless engine: fixed dt and seed, captured log, a temporary data
// directory. Step frames and assert on state, log lines, stored entries and events.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EventList.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    engine::Engine& engine() { return *eng; }
    engine::LogBook& log() { return eng->log(); }
    const std::filesystem::path& dataDir() const { return tempDir; }

    // Runs frames of kDt (or dt) for the given game seconds of unscaled time.
    void Step(int frames = 1, float dt = kDt);
    void StepSeconds(float seconds, float dt = kDt);

    // A fresh object in the active scene, woken like a scene object.
    engine::GameObject& Create(const std::string& name = "Object", engine::Transform* parent = nullptr);

    // Registers a scene built by fn and loads it at once.
    template <class F>
    void LoadScene(const std::string& name, F fn) {
        eng->RegisterScene(name, fn);
        eng->LoadSceneNow(name);
    }

private:
    std::filesystem::path tempDir;
    std::unique_ptr<engine::Engine> eng;
};

// Makes a unique empty directory under the system temp dir; removed by the caller.
std::filesystem::path MakeTempDir(const std::string& prefix = "ridgeback-test");

}  // namespace testing_support
