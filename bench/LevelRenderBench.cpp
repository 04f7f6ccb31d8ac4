// A hunting level as the player sees it, drawn at 1280 x 720 on the software rasteriser under
// SDL's offscreen driver: the car's chase view a few seconds down the track. Run pinned to two
// cores, as a slow phone would have them: taskset -c 0,1 build/bench/bench_LevelRender
#include <benchmark/benchmark.h>

#include "bench/OffscreenEngine.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

void LevelFrame(benchmark::State& state, const char* scene) {
    Engine engine(EngineConfig{.seed = 1, .headless = false});
    GlRenderService* gl = bench_support::LoadRenderedLevel(engine, state, scene);
    if (!gl) return;
    for (auto _ : state)
        engine.Frame(1.0f / 60);
    bench_support::ReportFrames(state, gl->renderer().Stats());
}

void BM_ForestFrame(benchmark::State& state) {
    LevelFrame(state, "hunt_forest");
}
BENCHMARK(BM_ForestFrame)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SavannaFrame(benchmark::State& state) {
    LevelFrame(state, "hunt_savanna");
}
BENCHMARK(BM_SavannaFrame)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_ClassicFrame(benchmark::State& state) {
    LevelFrame(state, "hunt_classic");
}
BENCHMARK(BM_ClassicFrame)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
