// What the level's animals cost the renderer, measured in one process: the level from the
// car's chase view, every 20 frames switching the animals between ways of drawing them (as
// built, not drawn at all, drawn but casting no shadow, drawn on their coarsest stand-ins).
// All ways run on the same cores a moment apart, so the swings between runs fall on each alike.
// The draw counts take in the shadow map's, on a frame that draws it.
//   taskset -c 0,1 build/bench/bench_AnimalCost   (arg: 0 low, 2 high; counters fps_*)
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/OffscreenEngine.h"
#include "platform/animation/PoseRig.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace {

enum Way { AsBuilt, Hidden, NoShadow, Coarsest, Gone, kWays };
constexpr std::array<const char*, kWays> kWayNames = {"built", "hidden", "noshadow", "coarsest", "gone"};

struct Held {
    MeshRenderer* renderer;
    std::shared_ptr<const MeshData> mesh;
    MeshLods lods;
    bool castShadows;
};

class Switcher {
public:
    explicit Switcher(const Engine& engine) {
        for (PoseRig* rig : engine.FindObjectsOfType<PoseRig>()) {
            if (Transform* root = rig->transform().parent()) animals.push_back(&root->gameObject());
            for (MeshRenderer* r : rig->gameObject().GetComponentsInChildren<MeshRenderer>())
                held.push_back({r, r->mesh, r->lods, r->castShadows});
        }
    }
    size_t Count() const { return held.size(); }
    void Use(Way way) {
        for (GameObject* a : animals)
            a->SetActive(way != Gone);
        for (Held& h : held) {
            MeshRenderer& r = *h.renderer;
            r.SetEnabled(way != Hidden);
            r.castShadows = way == NoShadow ? false : h.castShadows;
            if (way == Coarsest && !h.lods.empty()) {
                r.mesh = h.lods.back().mesh;
                r.lods = MeshLods();
            } else {
                r.mesh = h.mesh;
                r.lods = h.lods;
            }
        }
    }

private:
    std::vector<Held> held;
    std::vector<GameObject*> animals;
};

void AnimalCost(benchmark::State& state, const char* scene) {
    Engine engine(EngineConfig{.seed = 1, .headless = false});
    GlRenderService* gl = bench_support::LoadRenderedLevel(engine, state, scene);
    if (!gl) return;
    Switcher switcher(engine);
    std::vector<bench_support::WayFrames> ways = bench_support::AlternateWays(
        state, engine, *gl, kWays, [&](int way) { switcher.Use(static_cast<Way>(way)); });
    for (int w = 0; w < kWays; ++w) {
        state.counters[std::string("fps_") + kWayNames[w]] = ways[w].Fps();
        state.counters[std::string("tris_") + kWayNames[w]] = ways[w].triangles;
        state.counters[std::string("draws_") + kWayNames[w]] = ways[w].drawCalls;
    }
    state.counters["renderers"] = static_cast<double>(switcher.Count());
}

void BM_SavannaAnimalCost(benchmark::State& state) {
    AnimalCost(state, "hunt_savanna");
}
BENCHMARK(BM_SavannaAnimalCost)->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(6);

void BM_ForestAnimalCost(benchmark::State& state) {
    AnimalCost(state, "hunt_forest");
}
BENCHMARK(BM_ForestAnimalCost)->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(6);

void BM_ClassicAnimalCost(benchmark::State& state) {
    AnimalCost(state, "hunt_classic");
}
BENCHMARK(BM_ClassicAnimalCost)->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(6);

}  // namespace
