/*
 * Runs the game in a window, built in stages: Open creates the window and then the renderer, the
 * constructor prepares input, and AddServices hands them to the engine. Plain pointers to the
 * render service and the scripted source are kept, so screenshots and script hooks still work
 * after the hand-over, as long as the engine keeps those objects. AddServices can be called once,
 * since it moves the owned parts away. After each frame, overlays are fitted to newly added
 * clients and the loop is held to about 60 frames a second, except in a benchmark.
 */
#include "platform/runner/WindowPlatform.h"

#include <thread>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/packages/ads/CachingNetwork.h"
#include "platform/packages/ads/PlacementNetwork.h"
#include "platform/packages/ads/UiAdPresenter.h"
#include "platform/packages/social/GameServices.h"
#include "platform/packages/social/UiLeaderboardPresenter.h"
#include "platform/physics/Physics.h"
#include "platform/render/GlRenderService.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/system/Application.h"
#include "platform/ui/UiSystem.h"

namespace engine {

namespace {
constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);  // the cap without vsync
}

std::unique_ptr<WindowPlatform> WindowPlatform::Open(const Options& o) {
    WindowSettings settings;
    settings.title = "Ridgeback";
    settings.width = o.width;
    settings.height = o.height;
    settings.resizable = true;
    // Waiting for the display would cap the frame rate a benchmark is there to measure.
    settings.vsync = !o.bench;
    RenderResult<std::unique_ptr<Window>> window = Window::Create(settings);
    if (!window) {
        Debug::LogError("cannot open the window: " + window.Error());
        return nullptr;
    }
    // The renderer is created from the window, so the window must exist first. If this fails, the
    // local result releases the window on return.
    RenderResult<std::unique_ptr<Renderer>> renderer = Renderer::Create(*window.Value());
    if (!renderer) {
        Debug::LogError("cannot start the renderer: " + renderer.Error());
        return nullptr;
    }
    Debug::Log("rendering with " + renderer.Value()->DeviceName() + " on the " +
               window.Value()->VideoDriver() + " video driver");
    // The game reads back only the screenshots it asks for.
    renderer.Value()->DrawToWindow(true);
    // Moving the owning pointers leaves the window at the same address, so the renderer can go on
    // using it.
    auto service = std::make_unique<GlRenderService>(std::move(window.Value()), std::move(renderer.Value()));
    return std::make_unique<WindowPlatform>(std::move(service), o);
}

// `render` is read from renderOwned because `r` is empty after the move; this relies on
// renderOwned being declared first in the class.
WindowPlatform::WindowPlatform(std::unique_ptr<GlRenderService> r, const Options& o)
    : renderOwned(std::move(r)), render(renderOwned.get()), input(std::make_unique<Input>()), bench(o.bench) {
    auto scripted = std::make_unique<ScriptedInputSource>();
    // The plain pointer is taken before ownership moves into `input`, and it serves Hooks and
    // AddServices later.
    script = scripted.get();
    input->AddSource(std::move(scripted));
}

// Defined here because destroying the unique_ptr members needs the full types, which the header
// only forward-declares.
WindowPlatform::~WindowPlatform() = default;

ScriptHooks WindowPlatform::Hooks() {
    return HeadlessPlatform::HooksFor(*script);
}

// Application has to be registered before this call for it to learn the window's size; without it
// the callbacks skip that part.
void WindowPlatform::AddServices(Engine& e) {
    Window& window = render->window();
    glm::ivec2 size = window.Size();
    auto sdl = std::make_unique<SdlInputSource>(size.x, size.y);
    Application* app = e.GetService<Application>();
    if (app) app->SetScreenSize(size.x, size.y);
    // The capture refers to the window itself, not to the local name, so it stays usable after
    // this function returns while the render service lives.
    sdl->onToggleFullscreen = [&window] { window.ToggleFullscreen(); };
    sdl->onResize = [app](int w, int h) {
        if (app) app->SetScreenSize(w, h);
    };
    // Closing the window also quits the engine (the source does that); the app hears it too.
    sdl->onQuit = [app] {
        if (app) app->Quit();
    };
    script->SetScreenSize(size.x, size.y);
    input->AddSource(std::move(sdl));
    // From here `input` is null, and after the next line so is renderOwned; later calls must go
    // through `render` and `script`.
    e.AddService(std::move(input));
    e.AddService<RenderService>(std::move(renderOwned));
    e.AddService(std::make_unique<UiSystem>());
    e.AddService(Audio::ForDevice());
    e.AddService(std::make_unique<Physics>());
    // Pacing counts from here, so the first deadline is one period later.
    nextFrame = Clock::now();
    InstallOverlays(e);
}

void WindowPlatform::InstallOverlays(Engine& e) {
    // The pointer of the last fitted client is remembered, so repeated calls do not replace its
    // presenter every frame, while a client at another address gets its own.
    if (auto* n = e.GetService<PlacementNetwork>(); n && n != placementFitted) {
        n->SetPresenter(std::make_unique<UiAdPresenter>());
        placementFitted = n;
    }
    if (auto* n = e.GetService<CachingNetwork>(); n && n != cachingFitted) {
        n->SetPresenter(std::make_unique<UiAdPresenter>());
        cachingFitted = n;
    }
    if (auto* s = e.GetService<GameServices>(); s && s != servicesFitted) {
        s->SetPresenter(std::make_unique<UiLeaderboardPresenter>());
        servicesFitted = s;
    }
}

void WindowPlatform::RequestScreenshot(const std::string& path) {
    screenshotAsked = true;
    render->RequestScreenshot(path);
}

// Meant to be asked once the run is over: earlier, a screenshot still waiting for its frame also
// reads as failed.
bool WindowPlatform::ScreenshotFailed() const {
    // Asked for and never drawn counts as failed too: the run ended before the frame.
    return render->ScreenshotFailed() || (screenshotAsked && render->ScreenshotPending());
}

void WindowPlatform::AfterFrame() {
    // Comes before the benchmark exit, so clients added during a benchmark get their overlays too.
    if (Engine* e = Engine::CurrentOrNull()) InstallOverlays(*e);
    if (bench) return;
#ifdef __EMSCRIPTEN__
    return;  // the browser's frame callback sets the pace, and a page must never sleep
#endif
    // With vsync the swap already waited; this only holds back a driver that does not.
    nextFrame += kFramePeriod;
    Clock::time_point now = Clock::now();
    // A frame done 10 ms into its 16.7 ms period sleeps about 6.7 ms. One that took 40 ms does not
    // sleep, and the next deadline is a full period from now.
    if (nextFrame > now)
        std::this_thread::sleep_until(nextFrame);
    else
        nextFrame = now;  // late: start the next period from here instead of rushing to catch up
}

}  // namespace engine
