// The garage: from nothing to its first frame headless, and its frames drawn offscreen at
// 1280 x 720 on the overview and on the car view (the orbit turning round the car).
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "OffscreenEngine.h"
#include "content/Scenes.h"
#include "garage/Menu2Controller.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/system/PrefStore.h"

using namespace engine;

namespace {

// From nothing to the first frame: engine, services, showroom, cars, figure, screens.
void BM_GarageStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        bench_support::HeadlessGame game("garage");
        game.engine.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_GarageStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Drawn as the game draws it; range 0: the overview, 1: the car view with the orbit turning.
void BM_GarageFrameOffscreen(benchmark::State& state) {
    Engine engine(EngineConfig{.seed = 1, .headless = false});
    GlRenderService* gl = bench_support::AddOffscreenRendering(engine, state);
    if (!gl) return;
    engine.AddService(std::make_unique<Physics>());
    engine.AddService(PrefStore::OpenInMemory());
    content::RegisterScenes(engine);
    engine.LoadSceneNow("garage");
    for (int i = 0; i < 300; ++i)
        engine.Frame(1.0f / 60);  // on the overview
    if (state.range(0) == 1) {
        engine.FindObjectOfType<Menu2Controller>()->SetCarView();
        for (int i = 0; i < 400; ++i)
            engine.Frame(1.0f / 60);
    }
    for (auto _ : state)
        engine.Frame(1.0f / 60);
    bench_support::ReportFrames(state, gl->renderer().Stats());
}
BENCHMARK(BM_GarageFrameOffscreen)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
