// What the animals' outline stand-in and their shared leg meshes save, measured in one
// process: the level from the car's chase view, every 20 frames switching each animal between
// its meshes as built and a copy for each hinge without the outline (the coarse one straight
// down to the boxes). Both halves run on the same cores a moment apart, so the swings between
// runs fall on both alike.
//   taskset -c 4,5 build/bench/bench_FarAnimals   (arg: 0 low, 2 high; counters fps_*)
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>

#include "bench/OffscreenEngine.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace {

// Each animal mesh and its twin without the outline, both ways round.
struct Variant {
    std::shared_ptr<const MeshData> mesh;
    MeshLods lods;
};

class Switcher {
public:
    // Puts every animal on its stand-ins as built (`outline`) or on the twin without it.
    void Use(const Engine& engine, bool outline) {
        for (MeshRenderer* r : engine.FindObjectsOfType<MeshRenderer>()) {
            if (!r->mesh) continue;
            if (auto back = builtOf.find(r->mesh.get()); back != builtOf.end()) {
                if (outline) Put(*r, back->second);
                continue;
            }
            if (r->lods.size() != 3 || outline) continue;  // only the animals have the outline
            auto [twin, made] = twinOf.try_emplace({r->mesh.get(), r->gameObject().name.str()});
            if (made) {
                twin->second = {std::make_shared<const MeshData>(*r->mesh), MeshLods{r->lods[0], r->lods[2]}};
                builtOf[twin->second.mesh.get()] = {r->mesh, r->lods};
            }
            Put(*r, twin->second);
        }
    }

private:
    static void Put(MeshRenderer& r, const Variant& v) {
        r.mesh = v.mesh;
        r.lods = v.lods;
    }
    // As built -> without the outline, and one of its own for each hinge (the four legs
    // share one mesh as built).
    std::map<std::pair<const MeshData*, std::string>, Variant> twinOf;
    std::map<const MeshData*, Variant> builtOf;  // and back
};

void FarAnimals(benchmark::State& state, const char* scene) {
    Engine engine(EngineConfig{.seed = 1, .headless = false});
    GlRenderService* gl = bench_support::LoadRenderedLevel(engine, state, scene);
    if (!gl) return;
    Switcher switcher;
    // Both sets uploaded before any frame counts.
    for (bool outline : {false, true}) {
        switcher.Use(engine, outline);
        engine.Frame(1.0f / 60);
    }
    using Clock = std::chrono::steady_clock;
    double seconds[2] = {0, 0};
    long frames[2] = {0, 0};
    long frame = 0;
    double triangles[2] = {0, 0};  // the last frame's of each
    for (auto _ : state) {
        const bool outline = (frame / 20) % 2 == 0;
        if (frame % 20 == 0) switcher.Use(engine, outline);
        const auto start = Clock::now();
        engine.Frame(1.0f / 60);
        seconds[outline] += std::chrono::duration<double>(Clock::now() - start).count();
        ++frames[outline];
        triangles[outline] = static_cast<double>(gl->renderer().Stats().triangles);
        ++frame;
    }
    state.counters["fps_outline"] = seconds[1] > 0 ? static_cast<double>(frames[1]) / seconds[1] : 0;
    state.counters["triangles_outline"] = triangles[1];
    state.counters["triangles_without"] = triangles[0];
    state.counters["fps_without"] = seconds[0] > 0 ? static_cast<double>(frames[0]) / seconds[0] : 0;
}

void BM_SavannaFarAnimals(benchmark::State& state) {
    FarAnimals(state, "hunt_savanna");
}
BENCHMARK(BM_SavannaFarAnimals)->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(4);

void BM_ForestFarAnimals(benchmark::State& state) {
    FarAnimals(state, "hunt_forest");
}
BENCHMARK(BM_ForestFarAnimals)->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(4);

void BM_ClassicFarAnimals(benchmark::State& state) {
    FarAnimals(state, "hunt_classic");
}
BENCHMARK(BM_ClassicFarAnimals)->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(4);

}  // namespace
