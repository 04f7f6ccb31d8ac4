/*
 * Opens an SDL window with a current OpenGL context and forwards later window calls to SDL. Create
 * fills a Handles step by step and returns a RenderError at the first failure, so the Handles
 * destructor releases whatever was opened up to then. A Window takes the handles over only once
 * the context is current and, outside the browser, its version is checked. The swap interval comes
 * last because it applies to the current context.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include "platform/render/GlApi.h"

#include "platform/engine/Debug.h"
#include "platform/render/RasteriserThreads.h"

namespace engine {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;

    // The context goes before its window and the video subsystem last. The checks let a
    // half-filled Handles be destroyed after a failed step in Create.
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        // The video subsystem is counted, so the input layer's own start survives this.
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(std::unique_ptr<Handles> handles) : sdl(std::move(handles)) {}
Window::~Window() = default;

RenderResult<std::unique_ptr<Window>> Window::Create(const WindowSettings& settings) {
    auto h = std::make_unique<Handles>();
    TuneSoftwareRasteriser();  // read once, when the driver starts
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return RenderError{std::string("cannot start SDL video: ") + SDL_GetError()};
    // Set only after a successful start, so that a failed one is not matched by a quit that would
    // lower the count.
    h->videoStarted = true;

#ifdef __EMSCRIPTEN__
    // WebGL2, which is GLES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // Like the version and profile above, this is a request that has to be in place before the
    // window and context are created.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth for frames drawn straight into the window; the others arrive by a blit.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    h->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 settings.width, settings.height, flags);
    if (!h->window) return RenderError{std::string("cannot create the window: ") + SDL_GetError()};

    h->context = SDL_GL_CreateContext(h->window);
    if (!h->context)
        return RenderError{std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError()};
    if (SDL_GL_MakeCurrent(h->window, h->context) != 0)
        return RenderError{std::string("cannot make the OpenGL context current: ") + SDL_GetError()};
#ifndef __EMSCRIPTEN__
    // The version is major * 10 + minor, so 3.3 is 33 and 21 prints as "2.1". The query needs a
    // current context.
    if (epoxy_gl_version() < 33)
        return RenderError{"OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                           std::to_string(epoxy_gl_version() % 10) + " is too old; 3.3 is needed"};
#endif

    auto w = std::make_unique<Window>(std::move(h));
    w->fullscreen = settings.fullscreen;
    if (settings.vsync) {
        // SDL returns 0 when the interval is accepted. A refusal only leaves vsync false; the
        // window is still returned.
        w->vsync = SDL_GL_SetSwapInterval(1) == 0;
        if (!w->vsync)
            Debug::LogWarning(std::string("no vsync, frames are capped instead: ") + SDL_GetError());
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    return w;
}

void Window::ToggleFullscreen() {
    Uint32 mode = fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(sdl->window, mode) != 0) {
        Debug::LogWarning(std::string("cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    // Flipped only after SDL has switched, so the flag still matches the window when the switch
    // fails.
    fullscreen = !fullscreen;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(sdl->window, title.c_str());
}
void Window::Show() {
    SDL_ShowWindow(sdl->window);
}
uint32_t Window::Id() const {
    return SDL_GetWindowID(sdl->window);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(sdl->window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 s;
    // On a high-DPI screen this can exceed Size(): at scale 2, a 1280x720 window has a 2560x1440
    // drawable.
    SDL_GL_GetDrawableSize(sdl->window, &s.x, &s.y);
    return s;
}

std::string Window::VideoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    // SDL gives null when no video driver is running, and a std::string cannot be built from null.
    return d ? d : "";
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(sdl->window, sdl->context);
}
void Window::Swap() {
    SDL_GL_SwapWindow(sdl->window);
}

}  // namespace engine
