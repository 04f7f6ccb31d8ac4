// The menus headless: the menu from its load to its first frame, and the longest frame of
// the preview's background load of a hunting level (the bar must keep moving).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "HeadlessGame.h"
#include "menus/SceneLoader.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

using Game = bench_support::HeadlessGame;

void BM_MenuStartToFirstFrame(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.engine.LoadSceneNow("menu");
        game.engine.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_MenuStartToFirstFrame)->Unit(benchmark::kMillisecond);

// From the preview's load request to the level's first frame: the longest single frame.
void BM_LevelLoadLongestFrame(benchmark::State& state) {
    Game game;
    double longest = 0;
    for (auto _ : state) {
        game.engine.LoadSceneNow("preview");
        game.engine.Frame(1.0f / 60);
        game.engine.FindObjectOfType<SceneLoader>()->LoadScene("hunt_forest");
        for (int i = 0; i < 8; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            game.engine.Frame(1.0f / 60);
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_LevelLoadLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
