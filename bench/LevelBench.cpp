// A hunting level headless: one frame with its animals, physics and minimap, the same with a
// thousand animals, and the time from start to the first frame.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "HeadlessGame.h"
#include "content/animals/Animals.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

struct Level : bench_support::HeadlessGame {
    explicit Level(const char* scene) : HeadlessGame(scene) {
        for (int i = 0; i < 120; ++i)
            engine.Frame(1.0f / 60);  // boarding done, animals scattered
    }
};

void BM_SavannaFrame(benchmark::State& state) {
    Level level("hunt_savanna");
    for (auto _ : state)
        level.engine.Frame(1.0f / 60);
}
BENCHMARK(BM_SavannaFrame)->Unit(benchmark::kMicrosecond);

// The same level with a thousand more animals wandering over it.
void BM_SavannaFrameThousandAnimals(benchmark::State& state) {
    Level level("hunt_savanna");
    Engine& e = level.engine;
    Transform* parent = &e.Find("Animals")->transform();
    const Animal kinds[] = {Animal::zebra, Animal::gazelle, Animal::buffalo, Animal::giraffe};
    for (int i = 0; i < 1000; ++i) {
        Vector3 at{e.random().Range(100.0f, 900.0f), 40, e.random().Range(100.0f, 900.0f)};
        GameObject& a = Instantiate(content::AnimalTemplate(kinds[i % 4]), at);
        a.name = fmt::format("herd {}", i);
        a.transform().SetParent(parent, true);
    }
    for (int i = 0; i < 300; ++i)
        e.Frame(1.0f / 60);  // all landed and about their business
    for (auto _ : state)
        e.Frame(1.0f / 60);
}
// A fixed ten seconds of play, so that every run times the same herd doing the same things.
BENCHMARK(BM_SavannaFrameThousandAnimals)->Unit(benchmark::kMicrosecond)->Iterations(600);

// From nothing to the first frame of the level: engine, services, world, animals, HUD.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        bench_support::HeadlessGame game("hunt_savanna");
        game.engine.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
