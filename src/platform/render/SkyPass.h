// The sky behind a perspective view: a gradient from the horizon (the fog's colour) to the
// zenith, the sun's disc and glow, and clouds drifting on a layer overhead. A cloudy sky seen
// through a wide lens is worked out into a cube of pictures round the eye, a face at a time,
// and the view only looks that up: the sky turns with the camera but does not move with it.
// That sky goes in before the scene, over the view's part above the horizon only; below it the
// sky is the horizon's colour all the way down, which the view's clear leaves. Any other sky is
// drawn after the opaque scene at the far plane, so only the pixels nothing covers pay for it;
// a view that wants no clouds gets a shorter shader without the cloud lookup.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderProgram.h"

namespace engine {

class SkyPass {
public:
    static RenderResult<std::unique_ptr<SkyPass>> Create();

    SkyPass(ShaderProgram cloudy, ShaderProgram clear, ShaderProgram fromCube);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Brings the cube up to date for the view's sky: every face when the sky has jumped,
    // else the next face in turn every other call, as the clouds drift. Binds its own
    // framebuffer: call it before the view's target is bound.
    void Prepare(const View& view);
    // Into the bound framebuffer and viewport, before the scene and over the view's part above
    // the horizon, for a view that looks its sky up in the cube; nothing for any other. The
    // rest of the view should be cleared to the sky's horizon colour.
    void DrawBehind(const View& view);
    // Into the bound framebuffer and viewport, behind what is there, for a view with a sky
    // not from the cube; nothing for a view without a sky or a flat one.
    void Draw(const View& view);

    // Whether Draw looks the view's sky up in the cube rather than working it out a pixel at a
    // time: a cloudy sky through a lens no narrower than a scope's, where the cube's texels
    // would show.
    static bool FromCube(const View& view);

private:
    struct Variant {
        explicit Variant(ShaderProgram p);
        ShaderProgram program;
        int uInverseViewProjection, uEye, uZenith, uHorizon, uToSun, uSunColor, uClouds, uCloudMap;
    };
    // What the cube was worked out for. A jump (another level, a cut) shows at once in every
    // face; a sun that moves slowly is followed a face at a time, as the clouds are.
    struct Look {
        glm::vec3 zenith{-1}, horizon{-1}, toSun{0}, sunColor{-1};
        float cover = -1;
        bool JumpsFrom(const Look& other) const;
    };
    void SetSkyUniforms(const Variant& v, const View& view) const;
    void DrawFace(int face);
    // The view's part above the horizon (and a little under it), as triangles in -1..1 across
    // the view; empty when the view sees none of the sky.
    static std::vector<glm::vec2> AboveHorizon(const View& view);

    Variant cloudy, clear;
    ShaderProgram fromCube;
    int uCubeInverseViewProjection = -1, uCubeEye = -1, uCube = -1;
    unsigned vertexArray = 0, cloudTexture = 0, cubeTexture = 0, cubeFramebuffer = 0;
    unsigned outlineArray = 0, outlineBuffer = 0;
    Look drawnLook;
    int nextFace = 0;
    int calls = 0;
};

}  // namespace engine
