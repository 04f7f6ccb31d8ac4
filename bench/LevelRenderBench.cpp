// A hunting level as the player sees it, drawn at 1280 x 720 on the software rasteriser under
// SDL's offscreen driver: the car's chase view a few seconds down the track. Run pinned to two
// cores, as a slow phone would have them: taskset -c 0,1 build/bench/bench_LevelRender
#include <benchmark/benchmark.h>

#include "bench/OffscreenEngine.h"
#include "content/Scenes.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/GraphicsPreset.h"
#include "platform/system/PrefStore.h"

using namespace engine;

namespace {

void LevelFrame(benchmark::State& state, const char* scene) {
    auto preset = static_cast<GraphicsPreset>(state.range(0));
    state.SetLabel(std::string(PresetName(preset)));
    Engine engine(EngineConfig{.seed = 1, .headless = false});
    GlRenderService* gl = bench_support::AddOffscreenRendering(engine, state);
    if (!gl) return;
    engine.AddService(Audio::Silent());
    engine.AddService(std::make_unique<Physics>());
    // Stored as a player's choice, so the level's first-start measurement keeps out of it.
    engine.AddService(PrefStore::OpenInMemory()).SetString(kGraphicsPresetKey, PresetName(preset));
    content::RegisterScenes(engine);
    engine.LoadSceneNow(scene);
    for (int i = 0; i < 180; ++i)
        engine.Frame(1.0f / 60);  // the hunter is in his car, the animals have scattered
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
