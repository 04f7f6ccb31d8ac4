// The sky behind a perspective view: a gradient from the horizon (the fog's colour) to the
// zenith, the sun's disc and glow, and clouds drifting on a layer overhead. Drawn after the
// opaque scene at the far plane, so only the pixels nothing covers pay for it. A view that
// wants no clouds gets a shorter shader without the cloud lookup.
#pragma once

#include <memory>

#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderProgram.h"

namespace engine {

class SkyPass {
public:
    static RenderResult<std::unique_ptr<SkyPass>> Create();

    SkyPass(ShaderProgram cloudy, ShaderProgram clear);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Into the bound framebuffer and viewport, behind what is there; nothing for a view
    // without a sky or a flat one.
    void Draw(const View& view);

private:
    struct Variant {
        explicit Variant(ShaderProgram p);
        ShaderProgram program;
        int uInverseViewProjection, uEye, uZenith, uHorizon, uToSun, uSunColor, uClouds, uCloudMap;
    };
    Variant cloudy, clear;
    unsigned vertexArray = 0, cloudTexture = 0;
};

}  // namespace engine
