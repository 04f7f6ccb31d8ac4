// Frame cost of the GL renderer on the software rasteriser under SDL's offscreen driver
// (no X server): a 40k-triangle terrain, 300 primitives and a HUD at 1280 x 720, swapped
// every frame; then the sandbox scene through the engine, drawn by the GL render service
// and headless (where a frame must stay under a millisecond). Run: build-h6/bench/bench_Render
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "bench/OffscreenEngine.h"
#include "content/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Font.h"
#include "platform/render/GlRenderService.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/TerrainMesh.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Window.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kGrid = 142;  // vertices a side: 141 x 141 x 2 = 39762 triangles
constexpr float kCell = 2;

float HillHeight(int x, int z) {
    return 6 * std::sin(x * 0.09f) * std::cos(z * 0.07f) + 2 * std::sin(x * 0.31f + z * 0.23f);
}

struct Scene {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Font> font;
    std::vector<float> heights;
    std::vector<std::shared_ptr<GpuMesh>> meshes;  // keeps every upload alive
    std::vector<DrawItem> items;
    View view;
    std::vector<UiQuad> quads;
    std::vector<UiText> texts;
    std::string error;

    HeightGrid Grid() const { return {heights, kGrid, kGrid, kCell, {-kGrid * kCell / 2, 0, 0}}; }

    // `chunks` > 1 splits the terrain into chunks x chunks meshes, so the off-screen ones are
    // culled; `lod` gives far chunks and small primitives coarser stand-ins.
    Scene(int chunks, bool lod) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto w = Window::Create({.width = kWidth, .height = kHeight, .hidden = true, .vsync = false});
        if (!w) {
            error = w.Error();
            return;
        }
        window = std::move(w.Value());
        auto r = Renderer::Create(*window);
        if (!r) {
            error = r.Error();
            return;
        }
        renderer = std::move(r.Value());
        font = Font::LoadDefault().Value();

        for (int z = 0; z < kGrid; ++z)
            for (int x = 0; x < kGrid; ++x)
                heights.push_back(HillHeight(x, z));
        int span = (kGrid - 1 + chunks - 1) / chunks;
        for (int cz = 0; cz < chunks; ++cz) {
            for (int cx = 0; cx < chunks; ++cx) {
                auto chunk = [&](int step) {
                    MeshData m =
                        BuildTerrainChunk(Grid(), cx * span, cz * span, span, span, step, lod ? 3.0f : 0.0f);
                    m.SetColor({0.35f, 0.55f, 0.25f, 1});
                    return renderer->UploadMesh(m);
                };
                std::shared_ptr<GpuMesh> near = chunk(1);
                if (lod) {
                    std::shared_ptr<GpuMesh> middle = chunk(2), far = chunk(4);
                    middle->SetLod(far, 0.25f);
                    near->SetLod(middle, 0.5f);
                }
                Add(near, glm::mat4(1), {1, 1, 1, 1});
            }
        }

        std::shared_ptr<GpuMesh> shapes[] = {
            renderer->UploadMesh(Primitives::Cube()), renderer->UploadMesh(Primitives::Sphere()),
            renderer->UploadMesh(Primitives::Cylinder()), renderer->UploadMesh(Primitives::Capsule()),
            renderer->UploadMesh(Primitives::Cone())};
        if (lod) {
            // Below a tenth of the screen's height the round shapes lose most of their facets.
            shapes[1]->SetLod(renderer->UploadMesh(Primitives::Sphere(0.5f, 8, 6)), 0.1f);
            shapes[2]->SetLod(renderer->UploadMesh(Primitives::Cylinder(0.5f, 2, 8)), 0.1f);
            shapes[3]->SetLod(renderer->UploadMesh(Primitives::Capsule(0.5f, 2, 8, 2)), 0.1f);
            shapes[4]->SetLod(renderer->UploadMesh(Primitives::Cone(0.5f, 1, 8)), 0.1f);
        }
        // Trees, rocks and posts over the hills in front of the camera, some out of view.
        for (int i = 0; i < 300; ++i) {
            int gx = 10 + (i * 37) % (kGrid - 20), gz = 5 + (i * 53) % (kGrid / 2);
            glm::vec3 p = Grid().origin + glm::vec3(gx * kCell, HillHeight(gx, gz) + 1, gz * kCell);
            glm::mat4 model = glm::scale(glm::translate(glm::mat4(1), p), glm::vec3(1.5f + (i % 3)));
            glm::vec4 color(0.3f + 0.1f * (i % 5), 0.4f, 0.2f + 0.15f * (i % 4), 1);
            Add(shapes[i % 5], model, color);
            items.back().useMask = i % 7 == 0;
            items.back().maskColor = {0.8f, 0.1f, 0.1f, 1};
        }
        for (auto& s : shapes)
            meshes.push_back(s);

        view.view = glm::lookAtLH(glm::vec3(0, 30, -20), glm::vec3(0, 0, 90), glm::vec3(0, 1, 0));
        view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), float(kWidth) / kHeight, 0.3f, 400.0f);
        view.fog = {.enabled = true, .color = {0.6f, 0.7f, 0.8f}, .start = 80, .end = 300};
        view.clearColor = {0.6f, 0.7f, 0.8f, 1};

        quads = {{.rect = {20, 20, 300, 30}, .color = {0, 0, 0, 0.5f}},
                 {.rect = {24, 24, 292, 22}, .color = {0.9f, 0.2f, 0.1f, 1}, .fillAmount = 0.7f, .order = 1},
                 {.rect = {1060, 20, 200, 200}, .color = {1, 1, 1, 0.7f}, .circular = true},
                 {.rect = {40, 560, 140, 140}, .color = {1, 1, 1, 0.4f}},
                 {.rect = {1100, 560, 140, 140}, .color = {1, 1, 1, 0.4f}}};
        texts = {{.font = font.get(), .text = "$ 12,450", .rect = {20, 60, 300, 40}, .size = 32, .order = 2},
                 {.font = font.get(),
                  .text = "Hunt the deer before sunset. Press the trigger when ready.",
                  .rect = {340, 620, 600, 80},
                  .size = 24,
                  .horizontal = HorizontalAlign::Center,
                  .order = 2}};
    }

    void Add(const std::shared_ptr<GpuMesh>& mesh, const glm::mat4& model, const glm::vec4& color) {
        if (!mesh) return;
        meshes.push_back(mesh);
        DrawItem d;
        d.mesh = mesh.get();
        d.model = model;
        d.color = color;
        d.boundingSphere = WorldBoundingSphere(mesh->LocalBounds(), model);
        items.push_back(d);
    }

    void Frame() {
        renderer->BeginFrame(kWidth, kHeight);
        renderer->DrawView(view, items);
        renderer->DrawUi(quads, texts);
        renderer->EndFrame();
    }
};

void RunFrames(benchmark::State& state, int chunks, bool lod) {
    Scene scene(chunks, lod);
    if (!scene.renderer) {
        state.SkipWithError(("no GL context: " + scene.error).c_str());
        return;
    }
    for (int i = 0; i < 10; ++i)
        scene.Frame();  // warm up: shaders are compiled on first use
    for (auto _ : state)
        scene.Frame();
    bench_support::ReportFrames(state, scene.renderer->Stats());
}

// Everything at full detail, the terrain as one mesh: 74k triangles, 8 draw calls.
void BM_FrameFullDetail(benchmark::State& state) {
    RunFrames(state, 1, false);
}
BENCHMARK(BM_FrameFullDetail)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// The terrain in 8 x 8 chunks, culled, still at full detail.
void BM_FrameChunkedTerrain(benchmark::State& state) {
    RunFrames(state, 8, false);
}
BENCHMARK(BM_FrameChunkedTerrain)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// Chunks and primitives with coarser stand-ins for what is far or small: how a level is drawn.
void BM_FrameWithLod(benchmark::State& state) {
    RunFrames(state, 8, true);
}
BENCHMARK(BM_FrameWithLod)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// The sandbox as the game draws it: components gathered by the GL render service each frame.
void BM_SandboxFrameOffscreen(benchmark::State& state) {
    Engine engine(EngineConfig{.seed = 1, .headless = false});
    GlRenderService* gl = bench_support::AddOffscreenRendering(engine, state);
    if (!gl) return;
    GlRenderService& service = *gl;
    content::RegisterScenes(engine);
    engine.LoadSceneNow("sandbox");
    for (int i = 0; i < 10; ++i)
        engine.Frame(1.0f / 60);
    for (auto _ : state)
        engine.Frame(1.0f / 60);
    bench_support::ReportFrames(state, service.renderer().Stats());
}
BENCHMARK(BM_SandboxFrameOffscreen)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// A headless frame of the sandbox, with the services of a headless run: at most 1 ms.
void BM_SandboxFrameHeadless(benchmark::State& state) {
    Engine engine(EngineConfig{.seed = 1, .headless = true});
    Options o;
    o.headless = true;
    HeadlessPlatform platform(o);
    platform.AddServices(engine);
    content::RegisterScenes(engine);
    engine.LoadSceneNow("sandbox");
    for (auto _ : state)
        engine.Frame(1.0f / 60);
}
BENCHMARK(BM_SandboxFrameHeadless)->Unit(benchmark::kMicrosecond);

// CPU only: the mesh build a level pays once, and the text layout a HUD pays per frame.
void BM_BuildTerrainMesh(benchmark::State& state) {
    std::vector<float> heights;
    for (int z = 0; z < kGrid; ++z)
        for (int x = 0; x < kGrid; ++x)
            heights.push_back(HillHeight(x, z));
    HeightGrid grid{heights, kGrid, kGrid, kCell, {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildTerrainMesh(grid));
}
BENCHMARK(BM_BuildTerrainMesh)->Unit(benchmark::kMillisecond);

void BM_LayoutParagraph(benchmark::State& state) {
    auto font = Font::LoadDefault().Value();
    std::string_view text =
        "The season opens at dawn. Track the deer through the valley, keep downwind, "
        "and take one clean shot before the light fails.";
    for (auto _ : state)
        benchmark::DoNotOptimize(LayoutText(*font, text, 24, {500, 200}));
}
BENCHMARK(BM_LayoutParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
