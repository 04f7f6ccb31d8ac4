// A run in a window: the SDL window with its GL renderer, SDL input (closing the window
// quits, F11 toggles fullscreen), the UI, sound on the default device, physics, screenshots
// and frame pacing. A script can still drive it through a scripted source beside SDL's.
#pragma once

#include <chrono>
#include <memory>

#include "platform/runner/Platform.h"

namespace engine {

class CachingNetwork;
class Engine;
class GameServices;
class GlRenderService;
class Input;
class PlacementNetwork;
class ScriptedInputSource;

class WindowPlatform : public Platform {
public:
    // Null, with the reason logged, when there is no display or no GL 3.3 context.
    static std::unique_ptr<WindowPlatform> Open(const Options& options);
    WindowPlatform(std::unique_ptr<GlRenderService> render, const Options& options);
    ~WindowPlatform() override;

    void AddServices(Engine& e) override;
    ScriptHooks Hooks() override;
    void RequestScreenshot(const std::string& path) override;
    bool ScreenshotFailed() const override;
    void AfterFrame() override;

private:
    using Clock = std::chrono::steady_clock;

    // The ad and game-services clients show their screens as UI overlays here; the game
    // adds those clients whenever it likes, so each new one is fitted after the frame.
    void InstallOverlays(Engine& e);

    std::unique_ptr<GlRenderService> renderOwned;  // until the engine takes it
    GlRenderService* render;                       // the engine's, once added
    std::unique_ptr<Input> input;
    ScriptedInputSource* script = nullptr;
    bool bench;  // never sleep: the frame rate is what is measured
    bool screenshotAsked = false;
    Clock::time_point nextFrame;
    PlacementNetwork* placementFitted = nullptr;
    CachingNetwork* cachingFitted = nullptr;
    GameServices* servicesFitted = nullptr;
};

}  // namespace engine
