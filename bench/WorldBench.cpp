// The hunting worlds: how long building one takes, and what a frame of it costs on the
// software rasteriser at 1280 x 720 under SDL's offscreen driver, seen from the car's start
// along the track and from a herd looking across the middle of the world (the most ground in
// view). Set WORLD_SHOTS to a folder to also get a PNG of each view.
// Run: build-h11/bench/bench_World
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/OffscreenEngine.h"
#include "content/levels/World.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderService.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {

using WorldBuilder = content::WorldLayout (*)(Scene&);

enum class View { Start, Herd, High };

// A camera at a driver's eye height, or from a hill-top height for the overview.
void AddViewCamera(Scene& scene, const content::WorldLayout& layout, View view) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    Vector3 at = layout.carStart;
    float yaw = layout.carYaw, height = 2.2f;
    if (view != View::Start && !layout.herdSpots.empty()) {
        at = layout.herdSpots[view == View::Herd ? layout.herdSpots.size() / 2 : 0];
        yaw = std::atan2(-at.x, -at.z) * 57.29578f;  // towards the middle
        height = view == View::High ? 25.0f : 1.8f;
    }
    cam.transform().SetPosition({at.x, layout.groundHeight(at.x, at.z) + height, at.z});
    cam.transform().SetEulerAngles({view == View::High ? 10.0f : 3.0f, yaw, 0});
    auto& camera = cam.AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.farClipPlane = 600;
}

void RunWorld(benchmark::State& state, WorldBuilder build, View view, const char* name) {
    Engine engine(EngineConfig{.seed = 1, .headless = false});
    GlRenderService* gl = bench_support::AddOffscreenRendering(engine, state);
    if (!gl) return;
    GlRenderService& service = *gl;
    engine.RegisterScene("world", [&](Scene& scene) { AddViewCamera(scene, build(scene), view); });
    engine.LoadSceneNow("world");
    for (int i = 0; i < 10; ++i)
        engine.Frame(1.0f / 60);
    if (const char* dir = std::getenv("WORLD_SHOTS")) {
        service.RequestScreenshot(std::string(dir) + "/" + name + ".png");
        engine.Frame(1.0f / 60);
        if (view == View::Start) {
            // The whole world from straight above, clear of fog, for checking where things went.
            Camera* camera = Camera::main();
            Transform& t = camera->transform();
            Vector3 position = t.position(), euler = t.eulerAngles();
            RenderSettings* air = engine.FindObjectOfType<RenderSettings>();
            air->fog = false;
            camera->orthographic = true;
            camera->orthographicSize = 500;
            t.SetPosition({0, 400, 0});
            t.SetEulerAngles({90, 0, 0});
            service.RequestScreenshot(std::string(dir) + "/" + name + "-map.png");
            engine.Frame(1.0f / 60);
            air->fog = true;
            camera->orthographic = false;
            t.SetPosition(position);
            t.SetEulerAngles(euler);
        }
    }
    for (auto _ : state)
        engine.Frame(1.0f / 60);
    bench_support::ReportFrames(state, service.renderer().Stats());
}

void BM_ForestFromStart(benchmark::State& state) {
    RunWorld(state, content::BuildForestWorld, View::Start, "forest-start");
}
void BM_ForestFromHerd(benchmark::State& state) {
    RunWorld(state, content::BuildForestWorld, View::Herd, "forest-herd");
}
void BM_ForestFromAbove(benchmark::State& state) {
    RunWorld(state, content::BuildForestWorld, View::High, "forest-high");
}
void BM_SavannaFromStart(benchmark::State& state) {
    RunWorld(state, content::BuildSavannaWorld, View::Start, "savanna-start");
}
void BM_SavannaFromHerd(benchmark::State& state) {
    RunWorld(state, content::BuildSavannaWorld, View::Herd, "savanna-herd");
}
void BM_SavannaFromAbove(benchmark::State& state) {
    RunWorld(state, content::BuildSavannaWorld, View::High, "savanna-high");
}
BENCHMARK(BM_ForestFromStart)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ForestFromHerd)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ForestFromAbove)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SavannaFromStart)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SavannaFromHerd)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SavannaFromAbove)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// Building a world headless: the part of a level's start that is ours.
void BuildOnly(benchmark::State& state, WorldBuilder build) {
    Engine engine(EngineConfig{.seed = 1, .headless = true});
    engine.RegisterScene("world", [build](Scene& scene) { benchmark::DoNotOptimize(build(scene)); });
    for (auto _ : state)
        engine.LoadSceneNow("world");
}
void BM_BuildForest(benchmark::State& state) {
    BuildOnly(state, content::BuildForestWorld);
}
void BM_BuildSavanna(benchmark::State& state) {
    BuildOnly(state, content::BuildSavannaWorld);
}
BENCHMARK(BM_BuildForest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSavanna)->Unit(benchmark::kMillisecond);

// A headless frame of a world alone, with the services of a headless run: what the ground
// and the solid things cost the level's frame budget.
void HeadlessFrame(benchmark::State& state, WorldBuilder build) {
    Engine engine(EngineConfig{.seed = 1, .headless = true});
    Options o;
    o.headless = true;
    HeadlessPlatform platform(o);
    platform.AddServices(engine);
    engine.RegisterScene("world", [build](Scene& scene) { build(scene); });
    engine.LoadSceneNow("world");
    for (int i = 0; i < 10; ++i)
        engine.Frame(1.0f / 60);
    for (auto _ : state)
        engine.Frame(1.0f / 60);
}
void BM_ForestFrameHeadless(benchmark::State& state) {
    HeadlessFrame(state, content::BuildForestWorld);
}
void BM_SavannaFrameHeadless(benchmark::State& state) {
    HeadlessFrame(state, content::BuildSavannaWorld);
}
BENCHMARK(BM_ForestFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavannaFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
