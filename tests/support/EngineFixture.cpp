/*
 * Builds a seeded headless engine and a temporary directory for each test, steps the engine by
 * frames and clears both away afterwards.
 */
#include "support/EngineFixture.h"

#include <cmath>
#include <random>

namespace testing_support {

std::filesystem::path MakeTempDir(const std::string& prefix) {
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec)) return p;
    }
}

EngineTest::EngineTest() : tempDir(MakeTempDir()) {
    engine::EngineConfig cfg;
    cfg.seed = 12345;
    cfg.headless = true;
    eng = std::make_unique<engine::Engine>(cfg);
}

EngineTest::~EngineTest() {
    // The engine goes first, as its services may still use files in the directory.
    eng.reset();
    std::error_code ec;
    std::filesystem::remove_all(tempDir, ec);
}

void EngineTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        eng->Frame(dt);
}

void EngineTest::StepSeconds(float seconds, float dt) {
    // Rounded, because 0.2 s over 1/60 s may land just under 12 and a plain cast would lose a
    // frame.
    int frames = static_cast<int>(std::lround(seconds / dt));
    Step(frames, dt);
}

engine::GameObject& EngineTest::Create(const std::string& name, engine::Transform* parent) {
    return eng->CreateObject(name, parent);
}

}  // namespace testing_support
