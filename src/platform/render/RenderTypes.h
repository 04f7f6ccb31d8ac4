// What the engine hands the renderer each frame: views with their draw lists, and the UI.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class GpuMesh;
class GpuTexture;
class GpuRenderTexture;
class Font;

struct DirectionalLight {
    glm::vec3 direction{0.3f, -1, 0.5f};    // the way the light travels (world), any length
    glm::vec3 color{1, 1, 1};               // RGB 0..1
    float intensity = 1;                    // multiplies color
    glm::vec3 ambient{0.35f, 0.35f, 0.4f};  // RGB 0..1 added everywhere, so shadowed sides are not black
};

struct Fog {
    bool enabled = false;
    glm::vec3 color{0.7f, 0.75f, 0.8f};  // RGB 0..1, usually the sky colour
    float start = 50;                    // world units from the camera where fog begins
    float end = 300;                     // world units where it hides everything
};

// The sun's shadows in a perspective view: a depth map from the sun fitted around the part of
// the view nearer than `distance`, faded out towards that distance.
struct Shadows {
    int mapSize = 0;        // texels a side; 0 draws no shadows
    float distance = 60;    // world units from the camera that shadows reach
    bool softEdges = true;  // two filtered taps a pixel instead of one
};

// A gradient sky with a sun disc and drifting clouds, drawn behind everything a view shows.
struct Sky {
    bool enabled = false;
    glm::vec3 zenith{0.3f, 0.5f, 0.85f};  // RGB 0..1 straight up
    glm::vec3 horizon{0.7f, 0.8f, 0.9f};  // RGB 0..1 at the horizon, where the fog meets it
    float cloudCover = 0.4f;              // 0 clear .. 1 overcast
    float time = 0;                       // seconds, moves the clouds and the water's waves
    float waterWaves = 1;                 // 0 leaves water a calm mirror, 1 ripples it
    bool clouds = true;                   // false: a clear sky, the cheaper to draw
};

enum ClearFlags : uint8_t { ClearNothing = 0, ClearColor = 1, ClearDepth = 2, ClearColorAndDepth = 3 };

// One camera's pass over its draw list.
struct View {
    glm::mat4 view{1};                          // world to camera (glm::lookAtLH)
    glm::mat4 projection{1};                    // camera to clip, -w..w on every axis (perspectiveLH_NO)
    glm::vec4 viewport{0, 0, 1, 1};             // x, y, w, h as fractions of the target, y from the bottom
    glm::vec4 clearColor{0.5f, 0.7f, 0.9f, 1};  // RGBA 0..1, the sky
    ClearFlags clear = ClearColorAndDepth;      // cleared inside the viewport only
    const GpuRenderTexture* target = nullptr;   // null draws to the screen
    DirectionalLight light;
    Fog fog;
    Shadows shadows;
    Sky sky;
    float lodBias = 1;  // above 1, coarser stand-ins come in that many times nearer
};

struct DrawItem {
    const GpuMesh* mesh = nullptr;          // skipped when null
    glm::mat4 model{1};                     // object to world
    glm::vec4 color{1};                     // main colour RGBA 0..1; alpha below 1 blends
    glm::vec4 maskColor{1};                 // "_MaskColor": the tint of the mesh's paintable vertices
    bool useMask = false;                   // false: paintable vertices keep the main colour
    bool unlit = false;                     // true: colour as is, no light (markers, sky parts)
    const GpuTexture* texture = nullptr;    // multiplied with the colour over the mesh's uvs; may be null
    glm::vec4 boundingSphere{0, 0, 0, -1};  // world centre xyz and radius w; radius < 0 is never culled
    bool castsShadow = true;                // false: the sun shines through it (markers, water)
    bool water = false;                     // drawn by the water pass: mirrors the sky, rippled
    bool ground = false;                    // opaque land: drawn after everything else opaque
};

// UI coordinates are pixels of the frame, origin at the top left, y down.
struct UiQuad {
    glm::vec4 rect{0};                    // x, y, width, height in pixels
    glm::vec4 color{1};                   // RGBA 0..1, times the texture
    const GpuTexture* texture = nullptr;  // null is a solid quad; a render texture's Color() works too
    glm::vec4 uvRect{0, 0, 1, 1};         // u, v, width, height of the texture shown, v from the top
    bool circular = false;                // only the ellipse inside the rect shows (round minimap)
    float fillAmount = 1;                 // 0..1: the left part shown, for bars; the uvs shrink with it
    float rotation = 0;                   // degrees clockwise about the pivot
    glm::vec2 pivot{0.5f, 0.5f};          // 0..1 inside the rect
    int order = 0;                        // drawn in ascending order; a quad goes under text of equal order
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Upper, Middle, Lower };

struct UiText {
    const Font* font = nullptr;  // skipped when null
    std::string_view text;       // UTF-8, not copied: keep it alive until DrawUi returns; '\n' breaks lines
    glm::vec4 rect{0};           // x, y, width, height in pixels: the box aligned in
    float size = 24;             // em size in pixels
    glm::vec4 color{1};          // RGBA 0..1
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Upper;
    bool wrap = true;  // break lines at spaces to fit the box width
    int order = 0;     // see UiQuad::order
};

// Counters of the frame so far, for benchmarks and tests.
struct RenderStats {
    int views = 0;
    int itemsDrawn = 0;       // draw items that passed culling
    int itemsCulled = 0;      // draw items outside their view
    int drawCalls = 0;        // GL draw calls, scene and UI
    int triangles = 0;        // submitted in the scene passes
    int shadowCasters = 0;    // draw items drawn into the shadow map
    int shadowDrawCalls = 0;  // GL draw calls into the shadow map
    int shadowMapSize = 0;    // texels a side of the last shadow map drawn; 0 none
};

}  // namespace engine
