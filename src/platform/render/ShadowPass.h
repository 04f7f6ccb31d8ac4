// The sun's depth map for one view: an orthographic picture from the sun of every caster
// near the camera, which the scene pass looks up to leave shadowed points without sunlight.
// The map is fitted around the sphere that holds the view up to its shadow distance, and its
// centre moves in whole texels so edges do not crawl as the camera moves.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderProgram.h"

namespace engine {

class ShadowPass {
public:
    static RenderResult<std::unique_ptr<ShadowPass>> Create();

    explicit ShadowPass(ShaderProgram caster);
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Draws the casters among `items` into the map and leaves the map's framebuffer bound;
    // false, with nothing drawn, when the view has no shadows (none asked, no sun, flat view).
    // A view close to the last one drawn keeps that map every other frame, with nothing bound.
    bool Draw(const View& view, std::span<const DrawItem> items, RenderStats& stats);

    // Of the last Draw: world to the map's 0..1 texture coordinates and depth.
    const glm::mat4& ShadowMatrix() const { return shadowMatrix; }
    unsigned DepthTexture() const { return depthTexture; }
    int MapSize() const { return size; }
    float TexelWorld() const { return texelWorld; }  // world units one texel covers

    // Whether any caster of the last Draw can throw its shadow on the sphere: false leaves
    // the thing in full sun, and it need not look the map up at all.
    bool CanShade(const glm::vec3& centre, float radius) const;

    // The sun's view and projection for a camera view; public for tests of the fit.
    static glm::mat4 FitLight(const View& view, int mapSize, float* texelWorld = nullptr);

private:
    struct Entry {
        const GpuMesh* mesh;
        const float* model;
    };
    // The room a caster's shadow can fall in: its sphere swept away from the sun, down to a
    // little below its foot. `low`/`high` bound it across the ground (x, z).
    struct Reach {
        glm::vec2 low, high;
        glm::vec3 from, to;
        float radius;
    };
    // What the map was fitted to: a view near enough to it can use the map as it is.
    struct Fit {
        glm::vec3 eye{0}, forward{0};
        glm::mat4 projection{0};
        glm::vec3 sun{0};
        float distance = 0;
        int mapSize = 0;
        bool Near(const Fit& other) const;
    };
    static Fit FitOf(const View& view);
    // Fills `entries` with the casters the sun's view holds whose shadows can fall inside the
    // view's shadowed slice; a number that tells one set of casters (their meshes, in order)
    // from another.
    uint64_t Gather(const View& view, std::span<const DrawItem> items, const glm::mat4& lightViewProjection);
    bool Resize(int mapSize);

    ShaderProgram program;
    int uLightViewProjection = -1;
    unsigned depthTexture = 0, framebuffer = 0, instanceBuffer = 0;
    int size = 0;
    float texelWorld = 0;
    glm::mat4 shadowMatrix{1};
    Fit drawnFit;
    bool reusable = false;      // the map was drawn fresh last time, so the next near view may keep it
    uint64_t drawnCasters = 0;  // Gather's number for the map drawn
    glm::mat4 drawnLightViewProjection{1};
    // Kept between frames so a steady scene allocates nothing.
    std::vector<Entry> entries;
    std::vector<float> models;
    std::vector<Reach> reaches;
    bool shadesAll = false;  // a caster without bounds may shade anything
};

}  // namespace engine
