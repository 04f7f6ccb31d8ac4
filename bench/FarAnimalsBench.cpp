// What the animals' outline stand-in and their shared leg meshes save, measured in one
// process: the level from the car's chase view, every 20 frames switching each animal between
// its meshes as built and a copy for each hinge without the outline (the coarse one straight
// down to the boxes). Both halves run on the same cores a moment apart, so the swings between
// runs fall on both alike.
//   taskset -c 4,5 build/bench/bench_FarAnimals   (arg: 0 low, 2 high; counters fps_*)
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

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
    // Way 0 the twins without the outline, way 1 the stand-ins as built.
    std::vector<bench_support::WayFrames> ways =
        bench_support::AlternateWays(state, engine, *gl, 2, [&](int way) { switcher.Use(engine, way == 1); });
    state.counters["fps_outline"] = ways[1].Fps();
    state.counters["triangles_outline"] = ways[1].triangles;
    state.counters["triangles_without"] = ways[0].triangles;
    state.counters["fps_without"] = ways[0].Fps();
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
