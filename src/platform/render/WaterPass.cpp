/*
 * Draws flat, blended water surfaces one by one, with waves, sky reflection and sun glint worked
 * out in the fragment shader. Create compiles the program and the constructor looks up its
 * uniforms. Draw picks out the water items, culls them against the view, and on the first visible
 * one sets the program, the per-view uniforms and the GL state; further surfaces need only their
 * matrix and colour. If no surface is visible, no GL state changes.
 */
#include "platform/render/WaterPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>
#include "platform/render/GlApi.h"

#include "platform/render/Frustum.h"
#include "platform/render/GpuMesh.h"

namespace engine {
namespace {

// The world position goes to the fragment shader, whose waves depend on it and not on the mesh, so
// ripples run on unbroken between neighbouring surfaces.
constexpr const char* kWaterVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vWorld = world.xyz;
}
)";

// Everything per pixel, but little of it: three wave slopes, a reflected ray, one power for
// the glint. The waves only tilt the normal; the surface itself stays flat.
constexpr const char* kWaterFragment = R"(
in vec3 vWorld;
uniform vec3 uEye;
uniform vec4 uViewDepth;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uColor;  // the water's own colour; alpha: how much it hides the bed, seen from above
uniform vec2 uWaves;  // seconds, strength 0 (a calm mirror) .. 1
uniform vec3 uFog;    // start, 1 / (end - start), on
uniform vec3 uFogColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 p = vWorld.xz;
    float t = uWaves.x;
    vec2 d1 = vec2(0.80, 0.60), d2 = vec2(-0.42, 0.91), d3 = vec2(0.96, -0.28);
    vec2 slope = d1 * (0.9 * cos(dot(p, d1) * 0.83 + t * 1.3)) +
                 d2 * (0.55 * cos(dot(p, d2) * 1.9 + t * 2.1)) +
                 d3 * (0.3 * cos(dot(p, d3) * 4.3 + t * 3.4));
    vec3 n = normalize(vec3(-0.09 * uWaves.y * slope.x, 1.0, -0.09 * uWaves.y * slope.y));
    vec3 toEye = uEye - vWorld;
    vec3 v = normalize(toEye);
    float facing = clamp(dot(n, v), 0.0, 1.0);
    // Reflectance rises steeply towards a grazing view, as on real water.
    float f = 1.0 - facing;
    float fresnel = 0.06 + 0.94 * f * f * f;
    vec3 r = reflect(-v, n);
    vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(r.y, 0.0, 1.0)));
    vec3 body = uColor.rgb * (uAmbient + uSunColor * max(uToSun.y, 0.0));
    vec3 c = mix(body, sky, fresnel);
    float g = max(dot(r, uToSun), 0.0);
    float glint = pow(g, 500.0) * 1.2 + pow(g, 32.0) * 0.08;
    c += uSunColor * glint;
    float a = clamp(mix(uColor.a, 1.0, fresnel) + glint, 0.0, 1.0);
    float depth = dot(uViewDepth, vec4(vWorld, 1.0));
    float fog = uFog.z * clamp((depth - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(c, uFogColor, fog), a);
}
)";

}  // namespace

RenderResult<std::unique_ptr<WaterPass>> WaterPass::Create() {
    RenderResult<ShaderProgram> p = ShaderProgram::FromSources("water", kWaterVertex, kWaterFragment);
    if (!p) return RenderError{p.Error()};
    return std::make_unique<WaterPass>(std::move(p.Value()));
}

// Locations stay valid as long as the program is not linked again, so they are looked up just
// once.
WaterPass::WaterPass(ShaderProgram water) : program(std::move(water)) {
    uViewProjection = program.Uniform("uViewProjection");
    uModel = program.Uniform("uModel");
    uEye = program.Uniform("uEye");
    uViewDepth = program.Uniform("uViewDepth");
    uZenith = program.Uniform("uZenith");
    uHorizon = program.Uniform("uHorizon");
    uToSun = program.Uniform("uToSun");
    uSunColor = program.Uniform("uSunColor");
    uAmbient = program.Uniform("uAmbient");
    uColor = program.Uniform("uColor");
    uWaves = program.Uniform("uWaves");
    uFog = program.Uniform("uFog");
    uFogColor = program.Uniform("uFogColor");
}

void WaterPass::Draw(const View& view, std::span<const DrawItem> items, RenderStats& stats) {
    Frustum frustum = Frustum::FromMatrix(view.projection * view.view);
    bool ready = false;
    for (const DrawItem& item : items) {
        if (!item.water || !item.mesh) continue;
        const glm::vec4& s = item.boundingSphere;
        // The sphere is tested in world space, without the item's matrix. A negative radius turns
        // culling off for the item.
        if (s.w >= 0 && !frustum.IntersectsSphere(glm::vec3(s), s.w)) {
            ++stats.itemsCulled;
            continue;
        }
        if (!ready) {
            ready = true;
            program.Use();
            glm::mat4 viewProjection = view.projection * view.view;
            glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            // The last column of the inverse view matrix is the camera's world position.
            glm::vec3 eye(glm::inverse(view.view)[3]);
            glUniform3fv(uEye, 1, glm::value_ptr(eye));
            // glm indexes columns first, so this picks row 2; its dot product with a world
            // position is the view-space z the fog uses.
            glm::vec4 depthRow(view.view[0][2], view.view[1][2], view.view[2][2], view.view[3][2]);
            glUniform4fv(uViewDepth, 1, glm::value_ptr(depthRow));
            // A view without a sky of its own still mirrors the air's colours.
            glUniform3fv(uZenith, 1, glm::value_ptr(view.sky.zenith));
            glUniform3fv(uHorizon, 1, glm::value_ptr(view.sky.horizon));
            glm::vec3 dir = view.light.direction;
            // A zero direction cannot be normalised without giving NaN, so the sun then stands
            // straight overhead.
            glm::vec3 toSun = glm::length(dir) > 0 ? -glm::normalize(dir) : glm::vec3(0, 1, 0);
            glUniform3fv(uToSun, 1, glm::value_ptr(toSun));
            glm::vec3 sun = view.light.color * view.light.intensity;
            glUniform3fv(uSunColor, 1, glm::value_ptr(sun));
            glUniform3fv(uAmbient, 1, glm::value_ptr(view.light.ambient));
            // The time wraps well inside a float's exact range; the waves' phase jumps once an hour.
            glUniform2f(uWaves, std::fmod(view.sky.time, 3600.0f), view.sky.waterWaves);
            // The floor avoids a division by zero when end equals start. With fog from 50 to 150
            // the factor is 0.01, so a depth of 100 is half fogged.
            float range = std::max(view.fog.end - view.fog.start, 0.001f);
            glUniform3f(uFog, view.fog.start, 1.0f / range, view.fog.enabled ? 1.0f : 0.0f);
            glUniform3fv(uFogColor, 1, glm::value_ptr(view.fog.color));
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            // Depth is tested but not written: opaque things in front still hide the water, while
            // see-through things drawn later behind it are not cut off.
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Seen from under it (a camera dipped in), the surface still shows.
            glDisable(GL_CULL_FACE);
        }
        glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(item.model));
        // The colour's alpha is its opacity from above: 0.6 gives 0.6 + 0.4 * 0.06 = 0.624 looking
        // straight down on calm water (glint aside), rising to 1 at a grazing view.
        glUniform4fv(uColor, 1, glm::value_ptr(item.color));
        glBindVertexArray(item.mesh->VertexArray());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->IndexCount()), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.itemsDrawn;
        stats.triangles += static_cast<int>(item.mesh->IndexCount() / 3);
    }
    if (!ready) return;
    glBindVertexArray(0);
    // Depth writes must come back on, because glClear on the depth buffer obeys the mask as well.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
