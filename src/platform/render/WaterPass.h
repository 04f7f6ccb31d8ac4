// Water surfaces (items whose material is water): the sky mirrored in them by the angle they
// are seen at, pale at a glance along them and the water's own colour looking straight down,
// rippled by a few wave trains crossing in time, with the sun's glint. One program and one
// draw per surface, no second render of the scene: on the software rasteriser the surface
// pays only for its own pixels. Drawn after the opaque scene and the sky, before the other
// see-through things, so spray over the water blends over it.
#pragma once

#include <memory>
#include <span>

#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderProgram.h"

namespace engine {

class WaterPass {
public:
    static RenderResult<std::unique_ptr<WaterPass>> Create();

    explicit WaterPass(ShaderProgram water);

    // The water items of `items`, into the bound framebuffer and viewport; the others are left
    // to the scene pass.
    void Draw(const View& view, std::span<const DrawItem> items, RenderStats& stats);

private:
    ShaderProgram program;
    int uViewProjection, uModel, uEye, uViewDepth, uZenith, uHorizon, uToSun, uSunColor, uAmbient, uColor,
        uWaves, uFog, uFogColor;
};

}  // namespace engine
