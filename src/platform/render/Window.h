// The game's window with its OpenGL 3.3 core context. Works in a real X window and, with
// SDL_VIDEODRIVER=offscreen, with no display at all (EGL). Events are not pumped here: the
// input layer owns the SDL event queue and tells windows apart by Id().
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/RenderResult.h"

namespace engine {

struct WindowSettings {
    std::string title = "Ridgeback";
    int width = 1280;     // pixels (window units on high-DPI screens)
    int height = 720;     // pixels
    bool hidden = false;  // never shown: screenshots and benchmarks
    bool resizable = true;
    bool fullscreen = false;  // desktop-sized fullscreen from the start
    bool vsync = true;        // when the driver refuses, HasVsync() says so and the caller paces frames
};

class Window {
public:
    // Fails (with SDL's message) when there is no video device or no GL 3.3 context; never aborts.
    static RenderResult<std::unique_ptr<Window>> Create(const WindowSettings& settings = {});

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void ToggleFullscreen();  // the F11 key
    bool IsFullscreen() const { return fullscreen; }
    bool HasVsync() const { return vsync; }
    void SetTitle(const std::string& title);
    void Show();

    uint32_t Id() const;              // SDL window id, as in SDL_WindowEvent::windowID
    glm::ivec2 Size() const;          // window units, as mouse positions use
    glm::ivec2 DrawableSize() const;  // pixels of the GL drawable, what the renderer draws
    std::string VideoDriver() const;  // "x11", "offscreen", ...

    void MakeCurrent();
    void Swap();

    struct Handles;  // SDL objects, known only to Window.cpp
    explicit Window(std::unique_ptr<Handles> handles);

private:
    std::unique_ptr<Handles> sdl;
    bool fullscreen = false;
    bool vsync = false;
};

}  // namespace engine
