// The engine's per-frame overheads: updates, routines and component lookup.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

class Sleeper : public Behaviour {
public:
    int wakes = 0;
    Routine Doze() {
        for (;;) {
            co_await WaitForSeconds(0.0f);
            ++wakes;
        }
    }
};

template <int I>
class Part : public Behaviour {};

// Cost of one frame, per behaviour, for 10,000 behaviours with trivial Update work.
void BM_FramePerBehaviour(benchmark::State& state) {
    Engine e;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        e.CreateObject("o").AddComponent<Spinner>();
    e.Frame(1.0f / 60);
    for (auto _ : state)
        e.Frame(1.0f / 60);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FramePerBehaviour)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Cost of resuming routines that wait for seconds, per routine.
void BM_ResumeRoutines(benchmark::State& state) {
    Engine e;
    const int n = static_cast<int>(state.range(0));
    auto& o = e.CreateObject("o");
    auto& s = o.AddComponent<Sleeper>();
    for (int i = 0; i < n; ++i)
        s.StartCoroutine(s.Doze());
    e.Frame(1.0f / 60);
    for (auto _ : state)
        e.Frame(1.0f / 60);
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// GetComponent on an object with 8 components, looking for the last one.
void BM_GetComponent(benchmark::State& state) {
    Engine e;
    auto& o = e.CreateObject("o");
    o.AddComponent<Part<0>>();
    o.AddComponent<Part<1>>();
    o.AddComponent<Part<2>>();
    o.AddComponent<Part<3>>();
    o.AddComponent<Part<4>>();
    o.AddComponent<Part<5>>();
    o.AddComponent<Part<6>>();
    for (auto _ : state)
        benchmark::DoNotOptimize(o.GetComponent<Part<6>>());
}
BENCHMARK(BM_GetComponent);

}  // namespace
