// Draws one view's list of items: culls them against the view, swaps small ones for their
// meshes' coarser stand-ins, sorts them (opaque by mesh and texture into runs, near to far
// inside a run, the runs small things first and near to far, the land last; see-through ones
// far to near) and draws each run of one mesh as one instanced call, since the software
// rasteriser pays dearly per draw call and per triangle. The sky goes in between the opaque and
// the see-through items, and the sun's shadow map is looked up when there is one.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderProgram.h"

namespace engine {

class ShadowPass;
class SkyPass;
class WaterPass;

class ScenePass {
public:
    static RenderResult<std::unique_ptr<ScenePass>> Create();

    // By texture (none, textured) and then by ShaderProgram::Shading.
    ScenePass(std::array<ShaderProgram, 8> programs);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Draws into the bound framebuffer and viewport, which the renderer has set and cleared.
    // `shadow` is the sun's map drawn for this view, or null; `sky` may be null. Water items
    // go to `water` (skipped without one), drawn just after the sky.
    void Draw(const View& view, std::span<const DrawItem> items, RenderStats& stats,
              const ShadowPass* shadow = nullptr, SkyPass* sky = nullptr, WaterPass* water = nullptr);

private:
    struct Entry {
        const DrawItem* item;
        const GpuMesh* mesh;  // the item's mesh or the stand-in its size on screen picks
        float depth;          // view-space distance of the bounding centre
        float radius;         // of the bounding sphere, 0 when unbounded
        bool transparent;
        uint8_t shading;  // a ShaderProgram::Shading; not Unshadowed when some of it lies within reach
        uint32_t index;   // place in the input, so equal keys keep a stable order
    };
    struct Instance {
        float model[16];
        float color[4];
        float maskColor[4];
        float flags[4];  // mask on, unlit
    };
    // The untextured program carries fewer varyings, which the rasteriser pays for per triangle.
    struct Variant {
        explicit Variant(ShaderProgram p);
        ShaderProgram program;
        int uViewProjection, uViewDepth, uToLight, uLightColor, uAmbient, uFog, uFogColor, uTexture;
        int uShadowMatrix, uShadowFit, uShadowMap, uShadowTexel;
        bool ready = false;  // uniforms set for the view being drawn
    };

    struct Run {
        size_t first, end;  // entries of one instanced call
        float radius;       // the largest member's
        float depth;        // the nearest member's
        bool ground;        // the lead's: the land goes after what stands on it
    };

    static bool SameRun(const Entry& a, const Entry& b);
    void OrderOpaqueRuns();
    void Use(Variant& v, const View& view, const ShadowPass* shadow);
    void DrawRun(size_t first, size_t count, RenderStats& stats);

    std::array<Variant, 8> variants;
    unsigned instanceBuffer = 0;
    // Kept between frames so a steady scene allocates nothing.
    std::vector<Entry> entries;
    std::vector<Instance> instances;
    std::vector<Run> runs;
    std::vector<Entry> ordered;
};

}  // namespace engine
