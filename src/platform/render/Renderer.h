// The GL renderer under the engine's cameras, mesh renderers and UI. Each frame:
//
//   renderer.BeginFrame(size.x, size.y);
//   renderer.DrawView(view, items);       // once per camera, in depth order
//   renderer.DrawUi(quads, texts);        // the canvas, over everything
//   renderer.EndFrame();                  // to the window, and swap
//
// Everything is drawn into the renderer's own framebuffer and blitted to the window, so a
// screenshot reads back the frame even when the window is hidden or covered. A game that
// only reads back frames it asked for (DrawToWindow) has full-size frames drawn straight
// into the window instead, and keeps to its own buffer for those it asks to keep.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/render/GpuMesh.h"
#include "platform/render/GpuRenderTexture.h"
#include "platform/render/GpuTexture.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Screenshot.h"

namespace engine {

class ScenePass;
class ShadowPass;
class SkyPass;
class UiPass;
class WaterPass;
class Window;

class Renderer {
public:
    // Needs the window's context current (it is after Window::Create). The window must outlive
    // the renderer.
    static RenderResult<std::unique_ptr<Renderer>> Create(Window& window);

    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Null, with a logged error, when the mesh is empty or its streams disagree.
    std::shared_ptr<GpuMesh> UploadMesh(const MeshData& mesh);
    // RGBA8, top row first; null, with a logged error, when the pixels do not fill the size.
    std::shared_ptr<GpuTexture> UploadTexture(int width, int height, std::span<const uint8_t> rgba,
                                              bool smooth = true);
    RenderResult<std::shared_ptr<GpuRenderTexture>> CreateRenderTexture(int width, int height);

    // keepFrame: this frame is read back afterwards, so it goes into our own buffer whatever
    // DrawToWindow says.
    void BeginFrame(int drawableWidth, int drawableHeight, bool keepFrame = false);
    void DrawView(const View& view, std::span<const DrawItem> items);
    void DrawUi(std::span<const UiQuad> quads, std::span<const UiText> texts);
    void EndFrame();

    // On: frames the window's size skip our buffer and its blit, unless kept; such a frame
    // cannot be read back. Off (the default): every frame can be.
    void DrawToWindow(bool on) { toWindow = on; }

    // The last frame drawn (after EndFrame, or so far within one), top row first, opaque.
    RenderResult<PixelImage> ReadPixels() const;
    RenderStatus SaveScreenshot(const std::string& path) const;

    const RenderStats& Stats() const { return stats; }  // of the current or last frame
    glm::ivec2 FrameSize() const { return frameSize; }
    std::string DeviceName() const;  // the GL renderer string, for the log

private:
    Window& window;
    std::shared_ptr<const GpuContextToken> token;  // resources free themselves while it lives
    std::unique_ptr<ScenePass> scene;
    std::unique_ptr<UiPass> ui;
    std::unique_ptr<ShadowPass> shadow;
    std::unique_ptr<SkyPass> sky;
    std::unique_ptr<WaterPass> water;
    std::shared_ptr<GpuRenderTexture> frame;  // drawable-sized colour and depth
    glm::ivec2 frameSize{0};
    bool inFrame = false;
    bool frameDrawn = false;  // something to read back
    bool toWindow = false;
    bool direct = false;  // this frame goes straight into the window's buffer
    unsigned Target() const { return direct ? 0u : frame->Framebuffer(); }
    bool glErrorLogged = false;
    uint32_t nextMeshId = 1;
    RenderStats stats;
};

}  // namespace engine
