// Input from SDL's event queue: keyboard, mouse (the left button held is touch 0), fingers,
// one game controller, and the window's close and resize. The input layer owns SDL's event
// queue: nothing else pumps it.
//
// SDL reports window units with y down; this source turns them into the engine's screen
// pixels, y up from the bottom-left corner.
#pragma once

#include <functional>
#include <memory>

#include "platform/input/InputSource.h"

namespace engine {

class SdlInputSource : public InputSource {
public:
    // The window's size in window units (what SDL's mouse positions use).
    SdlInputSource(int screenWidth, int screenHeight);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Set by the app and the renderer. Quitting also calls the running engine's Quit().
    std::function<void()> onQuit;              // the window was closed or the system asked to quit
    std::function<void()> onToggleFullscreen;  // F11
    std::function<void(int, int)> onResize;    // new size in window units

    bool quitRequested() const { return quit; }
    bool started() const;  // SDL's event system came up

    void Poll(InputState& state, float dt) override;

private:
    struct Impl;  // SDL handles, known only to the source file
    std::unique_ptr<Impl> sdl;
    bool quit = false;
};

}  // namespace engine
