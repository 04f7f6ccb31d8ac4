// The render service of a windowed run: each frame it draws every live camera in depth
// order, each over the mesh and sprite renderers of the layers it sees, then the UI of every
// UiDrawSource service, into the window (see Renderer for the frame's steps).
//
// Meshes are uploaded once per MeshData (or per primitive kind) and shared by every renderer
// that uses them, so a forest of one tree mesh is one instanced draw call. The round
// primitives get coarse stand-ins for when they are small on screen.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderService.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/UiDrawList.h"

namespace engine {

class GpuMesh;
class GpuRenderTexture;
class GpuTexture;
struct MeshData;
class MeshRenderer;
class Renderer;
class RenderTexture;
class Texture;
class Window;
class MeshLods;

class GlRenderService : public RenderService {
public:
    // Takes both; the renderer goes before its window.
    GlRenderService(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer);
    ~GlRenderService() override;

    Window& window() { return *win; }
    Renderer& renderer() { return *gl; }
    bool DrawsFrames() const override { return true; }

    // The next frame drawn is written to `path` as a PNG; a failure is logged and remembered.
    void RequestScreenshot(std::string path) { screenshotPath = std::move(path); }
    bool ScreenshotPending() const { return !screenshotPath.empty(); }
    bool ScreenshotFailed() const { return screenshotFailed; }

    void Run(float dt) override;

private:
    struct Drawn {
        DrawItem item;
        int layer;
    };
    template <class K, class V>
    struct Cached {
        std::weak_ptr<const K> owner;
        std::shared_ptr<V> gpu;
        uint32_t version = 0;
    };

    void Gather();
    void DrawCamera(const Camera& camera);
    void DrawUi();
    const GpuMesh* MeshFor(const MeshRenderer& r);
    const GpuMesh* Primitive(int kind);
    const GpuMesh* Built(const std::shared_ptr<const MeshData>& mesh, const MeshLods& lods);
    const GpuTexture* TextureFor(const std::shared_ptr<const Texture>& t);
    const GpuRenderTexture* TargetFor(const std::shared_ptr<const RenderTexture>& t);
    void Sweep();

    std::unique_ptr<Window> win;
    std::unique_ptr<Renderer> gl;
    std::array<std::shared_ptr<GpuMesh>, 8> primitives;  // by PrimitiveType, plus the sprite quad
    std::unordered_map<const MeshData*, Cached<MeshData, GpuMesh>> builtMeshes;
    std::unordered_map<const Texture*, Cached<Texture, GpuTexture>> textures;
    std::unordered_map<const RenderTexture*, Cached<RenderTexture, GpuRenderTexture>> targets;
    RenderSettings fallbackAir;  // the sky, light and fog of a scene that sets none
    std::string screenshotPath;
    bool screenshotFailed = false;
    int frames = 0;
    // Kept between frames so a steady scene allocates nothing.
    std::vector<Drawn> world;
    std::vector<DrawItem> items;
    UiDrawList ui;
};

}  // namespace engine
