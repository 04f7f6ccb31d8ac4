// A hunting level headless: one frame with its animals, physics and minimap, the same with a
// thousand animals, and the time from start to the first frame.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"

using namespace engine;
using bench_support::kFrame;

namespace {

void BM_SavannaFrame(benchmark::State& state) {
    bench_support::HeadlessGame level;
    level.Load("hunt_savanna");
    for (auto _ : state)
        level.engine.Frame(kFrame);
}
BENCHMARK(BM_SavannaFrame)->Unit(benchmark::kMicrosecond);

// The same level with a thousand more animals wandering over it.
void BM_SavannaFrameThousandAnimals(benchmark::State& state) {
    bench_support::HeadlessGame level;
    level.Load("hunt_savanna");
    bench_support::AddHerd(level.engine, 1000);
    for (int i = 0; i < 300; ++i)
        level.engine.Frame(kFrame);  // all landed and about their business
    for (auto _ : state)
        level.engine.Frame(kFrame);
}
// A fixed ten seconds of play, so that every run times the same herd doing the same things.
BENCHMARK(BM_SavannaFrameThousandAnimals)->Unit(benchmark::kMicrosecond)->Iterations(600);

// From nothing to the first frame of the level: engine, services, world, animals, HUD.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state)
        bench_support::HeadlessGame().Load("hunt_savanna", 1);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
