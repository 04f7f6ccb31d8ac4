#include "platform/render/Renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "platform/render/GlApi.h"

#include "platform/engine/Debug.h"
#include "platform/render/ScenePass.h"
#include "platform/render/ShadowPass.h"
#include "platform/render/SkyPass.h"
#include "platform/render/UiPass.h"
#include "platform/render/WaterPass.h"
#include "platform/render/Window.h"

namespace engine {

RenderResult<std::unique_ptr<Renderer>> Renderer::Create(Window& window) {
    auto r = std::make_unique<Renderer>(window);
    RenderResult<std::unique_ptr<ScenePass>> scene = ScenePass::Create();
    if (!scene) return RenderError{"cannot build the scene shaders: " + scene.Error()};
    RenderResult<std::unique_ptr<UiPass>> ui = UiPass::Create(r->token);
    if (!ui) return RenderError{"cannot build the UI shaders: " + ui.Error()};
    RenderResult<std::unique_ptr<ShadowPass>> shadow = ShadowPass::Create();
    if (!shadow) return RenderError{"cannot build the shadow shaders: " + shadow.Error()};
    RenderResult<std::unique_ptr<SkyPass>> sky = SkyPass::Create();
    if (!sky) return RenderError{"cannot build the sky shaders: " + sky.Error()};
    RenderResult<std::unique_ptr<WaterPass>> water = WaterPass::Create();
    if (!water) return RenderError{"cannot build the water shaders: " + water.Error()};
    r->scene = std::move(scene.Value());
    r->ui = std::move(ui.Value());
    r->shadow = std::move(shadow.Value());
    r->sky = std::move(sky.Value());
    r->water = std::move(water.Value());
    return r;
}

Renderer::Renderer(Window& w) : window(w), token(std::make_shared<GpuContextToken>()) {}

Renderer::~Renderer() {
    // The passes and the frame go first, while the token still says the context lives.
    scene.reset();
    ui.reset();
    shadow.reset();
    sky.reset();
    water.reset();
    frame.reset();
}

std::shared_ptr<GpuMesh> Renderer::UploadMesh(const MeshData& mesh) {
    if (std::string problem = mesh.Validate(); !problem.empty()) {
        Debug::LogError("cannot upload mesh: " + problem);
        return nullptr;
    }
    std::shared_ptr<GpuMesh> uploaded = GpuMesh::Create(mesh, nextMeshId++, token);
    if (!uploaded) Debug::LogError("cannot upload mesh: it has no triangles");
    return uploaded;
}

std::shared_ptr<GpuTexture> Renderer::UploadTexture(int width, int height, std::span<const uint8_t> rgba,
                                                    bool smooth) {
    auto t = GpuTexture::Create(width, height, GpuTexture::Format::Rgba8, rgba, smooth, token);
    if (!t)
        Debug::LogError("cannot upload a " + std::to_string(width) + "x" + std::to_string(height) +
                        " texture from " + std::to_string(rgba.size()) + " bytes");
    return t;
}

RenderResult<std::shared_ptr<GpuRenderTexture>> Renderer::CreateRenderTexture(int width, int height) {
    return GpuRenderTexture::Create(width, height, token);
}

void Renderer::BeginFrame(int drawableWidth, int drawableHeight, bool keepFrame) {
    assert(!inFrame && "BeginFrame twice without EndFrame");
    window.MakeCurrent();  // another window may have taken the thread's context since
    glm::ivec2 size(std::max(drawableWidth, 1), std::max(drawableHeight, 1));
    if (!frame || size != frameSize) {
        frame.reset();
        RenderResult<std::shared_ptr<GpuRenderTexture>> made =
            GpuRenderTexture::Create(size.x, size.y, token);
        if (!made) {
            Debug::LogError("cannot make the frame buffer: " + made.Error());
            frameSize = {0, 0};
        } else {
            frame = std::move(made.Value());
            frameSize = size;
        }
    }
    inFrame = true;
    stats = {};
    // A frame the size of the window needs no blit: it can go straight to the window's own
    // buffer, saving a full-screen copy. Only a frame someone wants to read back keeps to ours.
    direct = toWindow && !keepFrame && frame && size == window.DrawableSize();
    if (direct) frameDrawn = false;  // what our buffer holds is an older picture
    glBindFramebuffer(GL_FRAMEBUFFER, Target());
}

void Renderer::DrawView(const View& view, std::span<const DrawItem> items) {
    assert(inFrame && "DrawView outside BeginFrame/EndFrame");
    if (!frame) return;
    glm::ivec2 targetSize = view.target ? glm::ivec2(view.target->Width(), view.target->Height()) : frameSize;
    glBindFramebuffer(GL_FRAMEBUFFER, view.target ? view.target->Framebuffer() : Target());

    // The viewport's edges are rounded the same way on both sides, so split-screen views
    // that share an edge neither overlap nor leave a gap.
    int x0 = static_cast<int>(std::lround(view.viewport.x * targetSize.x));
    int y0 = static_cast<int>(std::lround(view.viewport.y * targetSize.y));
    int x1 = static_cast<int>(std::lround((view.viewport.x + view.viewport.z) * targetSize.x));
    int y1 = static_cast<int>(std::lround((view.viewport.y + view.viewport.w) * targetSize.y));
    x0 = std::clamp(x0, 0, targetSize.x);
    x1 = std::clamp(x1, 0, targetSize.x);
    y0 = std::clamp(y0, 0, targetSize.y);
    y1 = std::clamp(y1, 0, targetSize.y);
    if (x1 <= x0 || y1 <= y0) return;
    // The sun's map and the sky's cube first: they have their own framebuffers and viewports.
    bool shadowed = shadow->Draw(view, items, stats);
    sky->Prepare(view);
    glBindFramebuffer(GL_FRAMEBUFFER, view.target ? view.target->Framebuffer() : Target());
    glViewport(x0, y0, x1 - x0, y1 - y0);

    bool skyBehind = SkyPass::FromCube(view) && (view.clear & ClearColor);
    if (view.clear != ClearNothing) {
        // The scissor keeps the clear inside the viewport, as a camera's rectangle promises.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, x1 - x0, y1 - y0);
        GLbitfield mask = 0;
        // A sky goes behind everything the view shows and covers every pixel the scene
        // leaves, so clearing the colour first would only be painted over. One drawn before
        // the scene covers the part above the horizon and leaves the rest to the clear.
        bool skyCovers =
            view.sky.enabled && view.projection[3][3] == 0 && (view.clear & ClearDepth) && !skyBehind;
        glm::vec4 color = skyBehind ? glm::vec4(view.sky.horizon, 1) : view.clearColor;
        if ((view.clear & ClearColor) && !skyCovers) {
            glClearColor(color.r, color.g, color.b, color.a);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (view.clear & ClearDepth) {
            glDepthMask(GL_TRUE);
            mask |= GL_DEPTH_BUFFER_BIT;
        }
        glClear(mask);
        glDisable(GL_SCISSOR_TEST);
    }
    ++stats.views;
    if (skyBehind) sky->DrawBehind(view);
    scene->Draw(view, items, stats, shadowed ? shadow.get() : nullptr, sky.get(), water.get());
    if (!view.target && !direct) frameDrawn = true;
    glBindFramebuffer(GL_FRAMEBUFFER, Target());
}

void Renderer::DrawUi(std::span<const UiQuad> quads, std::span<const UiText> texts) {
    assert(inFrame && "DrawUi outside BeginFrame/EndFrame");
    if (!frame) return;
    glBindFramebuffer(GL_FRAMEBUFFER, Target());
    glViewport(0, 0, frameSize.x, frameSize.y);
    ui->Draw(quads, texts, frameSize, stats);
    if (!direct) frameDrawn = true;
}

void Renderer::EndFrame() {
    assert(inFrame && "EndFrame without BeginFrame");
    inFrame = false;
    if (frame && !direct) {
        glm::ivec2 out = window.DrawableSize();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame->Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Nearest even when stretching: the software rasteriser takes about twice as long to
        // filter the window's pixels, and the world keeps its edges rather than blurring.
        glBlitFramebuffer(0, 0, frameSize.x, frameSize.y, 0, 0, out.x, out.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    window.Swap();
    if (GLenum error = glGetError(); error != GL_NO_ERROR && !glErrorLogged) {
        // Once is enough to know; a broken driver would otherwise flood the log every frame.
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", error);
        Debug::LogError(std::string("OpenGL error ") + code + " during a frame");
        glErrorLogged = true;
    }
}

RenderResult<PixelImage> Renderer::ReadPixels() const {
    if (direct)
        return RenderError{"the last frame went straight to the window, with nothing kept to read back"};
    if (!frame || !frameDrawn) return RenderError{"no frame has been drawn to read back"};
    PixelImage image;
    image.width = frameSize.x;
    image.height = frameSize.y;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    std::vector<uint8_t> raw(image.rgba.size());
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame->Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL's rows start at the bottom; the picture's at the top.
    size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(raw.data() + (image.height - 1 - y) * row, row, image.rgba.data() + y * row);
    // The screen has no see-through parts, whatever alpha the clear colour left behind.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

RenderStatus Renderer::SaveScreenshot(const std::string& path) const {
    RenderResult<PixelImage> image = ReadPixels();
    if (!image) return RenderError{"cannot take a screenshot: " + image.Error()};
    return SavePng(image.Value(), path);
}

std::string Renderer::DeviceName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace engine
