// What differs between a window and a headless run: input, audio, physics and rendering
// services, and the script's input hooks.
#pragma once

#include <memory>
#include <string>

#include "platform/runner/Options.h"
#include "platform/runner/ScriptPlayer.h"

namespace engine {

class Engine;

class Platform {
public:
    virtual ~Platform() = default;
    virtual void AddServices(Engine& e) = 0;  // each runs in its own phase, whatever the order
    virtual ScriptHooks Hooks() = 0;
    virtual void RequestScreenshot(const std::string& /*path*/) {}
    virtual bool ScreenshotFailed() const { return false; }
    virtual void AfterFrame() {}  // windowed: pace the frame
};

// Null when the window cannot be opened.
std::unique_ptr<Platform> CreatePlatform(Engine& e, const Options& o);

}  // namespace engine
