// For the render benchmarks: an engine drawing into a hidden 1280 x 720 window on SDL's
// offscreen driver, with the GL render service, input and UI a level needs.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/GlRenderService.h"
#include "platform/render/GraphicsPreset.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/UiSystem.h"

namespace bench_support {

inline constexpr int kOffscreenWidth = 1280, kOffscreenHeight = 720;

// The GL render service added to `engine`, or null with the benchmark skipped and the reason given.
inline engine::GlRenderService* AddOffscreenRendering(engine::Engine& engine, benchmark::State& state) {
    using namespace engine;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto w = Window::Create(
        {.width = kOffscreenWidth, .height = kOffscreenHeight, .hidden = true, .vsync = false});
    if (!w) {
        state.SkipWithError(("no GL context: " + w.Error()).c_str());
        return nullptr;
    }
    auto r = Renderer::Create(*w.Value());
    if (!r) {
        state.SkipWithError(("no renderer: " + r.Error()).c_str());
        return nullptr;
    }
    r.Value()->DrawToWindow(true);  // as the game draws
    auto& service = static_cast<GlRenderService&>(engine.AddService<RenderService>(
        std::make_unique<GlRenderService>(std::move(w.Value()), std::move(r.Value()))));
    engine.AddService(std::make_unique<Input>());
    engine.AddService(std::make_unique<UiSystem>());
    return &service;
}

// `scene` drawn offscreen at the preset the benchmark's argument names, three seconds in: the
// hunter is in his car, the animals have scattered. Null with the benchmark skipped when
// there is no GL.
inline engine::GlRenderService* LoadRenderedLevel(engine::Engine& engine, benchmark::State& state,
                                                  const char* scene) {
    using namespace engine;
    auto preset = static_cast<GraphicsPreset>(state.range(0));
    state.SetLabel(std::string(PresetName(preset)));
    GlRenderService* gl = AddOffscreenRendering(engine, state);
    if (!gl) return nullptr;
    engine.AddService(Audio::Silent());
    engine.AddService(std::make_unique<Physics>());
    // Stored as a player's choice, so the level's first-start measurement keeps out of it.
    engine.AddService(PrefStore::OpenInMemory()).SetString(kGraphicsPresetKey, PresetName(preset));
    content::RegisterScenes(engine);
    engine.LoadSceneNow(scene);
    for (int i = 0; i < 180; ++i)
        engine.Frame(1.0f / 60);
    return gl;
}

// The frame rate and what the last frame drew, as the benchmark's counters.
inline void ReportFrames(benchmark::State& state, const engine::RenderStats& s) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = s.triangles;
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["drawn"] = s.itemsDrawn;
    state.counters["culled"] = s.itemsCulled;
    state.counters["shadowCasters"] = s.shadowCasters;
}

// One way of showing a level, as `AlternateWays` measured it.
struct WayFrames {
    double seconds = 0;
    long frames = 0;
    double triangles = 0, drawCalls = 0;  // the last frame's, the sun map's draws among them
    double Fps() const { return seconds > 0 ? static_cast<double>(frames) / seconds : 0; }
};

// The benchmark's frames drawn in turns of 20 under each of `ways` ways of showing the level
// (`use(way)` switches to one), each way timed on its own: all run on the same cores a moment
// apart, so the swings between runs fall on each alike. Every way is shown once before any
// frame counts, so what it uploads is not timed.
template <class Use>
std::vector<WayFrames> AlternateWays(benchmark::State& state, engine::Engine& engine,
                                     engine::GlRenderService& gl, int ways, Use use) {
    for (int w = 0; w < ways; ++w) {
        use(w);
        engine.Frame(1.0f / 60);
    }
    using Clock = std::chrono::steady_clock;
    std::vector<WayFrames> out(static_cast<size_t>(ways));
    long frame = 0;
    for (auto _ : state) {
        const int way = static_cast<int>((frame / 20) % ways);
        if (frame % 20 == 0) use(way);
        const auto start = Clock::now();
        engine.Frame(1.0f / 60);
        WayFrames& f = out[static_cast<size_t>(way)];
        f.seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++f.frames;
        const engine::RenderStats& s = gl.renderer().Stats();
        f.triangles = static_cast<double>(s.triangles);
        f.drawCalls = static_cast<double>(s.drawCalls + s.shadowDrawCalls);
        ++frame;
    }
    return out;
}

}  // namespace bench_support
