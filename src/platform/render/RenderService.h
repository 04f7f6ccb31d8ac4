// The render service knows every live camera, mesh and sprite renderer, light and
// RenderSettings of the scene: the components add themselves when enabled and leave when
// disabled. This base class draws nothing, which is what a headless run wants: every
// component keeps working and keeps its data. GlRenderService draws the same lists.
//
// Register one per engine (the platform does); a component that finds none adds this one.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/MappedAllocator.h"
#include "platform/engine/Service.h"
#include "platform/render/GraphicsSettings.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class RenderSettings;
class SpriteRenderer;

class RenderService : public Service {
public:
    static constexpr glm::ivec2 kDefaultScreen{1280, 720};

    ~RenderService() override;
    ServicePhase Phase() const override { return ServicePhase::Render; }

    static RenderService* Current();  // the running engine's, or null
    static RenderService& Require();  // the running engine's, added if missing

    // Pixels (window units) the cameras and the UI lay out in: the window's, or the headless size.
    glm::ivec2 ScreenSize() const { return screen; }
    void SetScreenSize(glm::ivec2 size) { screen = glm::max(size, glm::ivec2(1)); }
    virtual bool DrawsFrames() const { return false; }

    // What the renderer draws (a graphics preset's choices); kept headless too, so the content
    // that reads it behaves the same.
    const GraphicsSettings& Graphics() const { return graphics; }
    void SetGraphics(const GraphicsSettings& g) { graphics = g; }

    // Levels hold thousands of these: one leaves in constant time, the last taking its place.
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(SpriteRenderer& r) { sprites.push_back(&r); }
    void Remove(SpriteRenderer& r) { std::erase(sprites, &r); }
    void Add(Camera& c) { cameras.push_back(&c); }
    void Remove(Camera& c) { std::erase(cameras, &c); }
    void Add(Light& l) { lights.push_back(&l); }
    void Remove(Light& l) { std::erase(lights, &l); }
    void Add(RenderSettings& s) { settings.push_back(&s); }
    void Remove(RenderSettings& s) { std::erase(settings, &s); }

    // Live components, in the order they went live.
    using MeshList = std::vector<MeshRenderer*, MappedAllocator<MeshRenderer*>>;
    const MeshList& MeshRenderers() const { return meshes; }
    const std::vector<SpriteRenderer*>& SpriteRenderers() const { return sprites; }
    const std::vector<Camera*>& Cameras() const { return cameras; }
    std::vector<Camera*> CamerasByDepth() const;  // ascending depth, ties in the order above
    const Light* Sun() const { return lights.empty() ? nullptr : lights.front(); }
    const RenderSettings* Environment() const { return settings.empty() ? nullptr : settings.front(); }

private:
    glm::ivec2 screen = kDefaultScreen;
    GraphicsSettings graphics;
    MeshList meshes;  // a herd adds thousands of renderers
    std::vector<SpriteRenderer*> sprites;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<RenderSettings*> settings;
};

}  // namespace engine
