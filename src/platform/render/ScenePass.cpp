#include "platform/render/ScenePass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include "platform/render/GlApi.h"

#include "platform/render/Frustum.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/GpuTexture.h"
#include "platform/render/ShadowPass.h"
#include "platform/render/SkyPass.h"
#include "platform/render/WaterPass.h"

namespace engine {
namespace {

constexpr GLuint kFirstInstanceAttribute = 5;
constexpr GLuint kInstanceAttributes = 7;  // four model columns, colour, mask colour, flags
constexpr float kSmallReceiver = 2;        // bounding radius below which a non-caster is shaded per vertex

}  // namespace

RenderResult<std::unique_ptr<ScenePass>> ScenePass::Create() {
    using Kind = ShaderProgram::Kind;
    using Shading = ShaderProgram::Shading;
    std::vector<ShaderProgram> built;
    for (Kind kind : {Kind::Scene, Kind::SceneTextured}) {
        for (Shading shading :
             {Shading::Unshadowed, Shading::HardShadows, Shading::SoftShadows, Shading::VertexShadows}) {
            RenderResult<ShaderProgram> p = ShaderProgram::Build(kind, shading);
            if (!p) return RenderError{p.Error()};
            built.push_back(std::move(p.Value()));
        }
    }
    return std::make_unique<ScenePass>(std::array<ShaderProgram, 8>{
        std::move(built[0]), std::move(built[1]), std::move(built[2]), std::move(built[3]),
        std::move(built[4]), std::move(built[5]), std::move(built[6]), std::move(built[7])});
}

ScenePass::Variant::Variant(ShaderProgram p) : program(std::move(p)) {
    uViewProjection = program.Uniform("uViewProjection");
    uViewDepth = program.Uniform("uViewDepth");
    uToLight = program.Uniform("uToLight");
    uLightColor = program.Uniform("uLightColor");
    uAmbient = program.Uniform("uAmbient");
    uFog = program.Uniform("uFog");
    uFogColor = program.Uniform("uFogColor");
    uTexture = program.Uniform("uTexture");
    uShadowMatrix = program.Uniform("uShadowMatrix");
    uShadowFit = program.Uniform("uShadowFit");
    uShadowMap = program.Uniform("uShadowMap");
    uShadowTexel = program.Uniform("uShadowTexel");
}

ScenePass::ScenePass(std::array<ShaderProgram, 8> p)
    : variants{Variant(std::move(p[0])), Variant(std::move(p[1])), Variant(std::move(p[2])),
               Variant(std::move(p[3])), Variant(std::move(p[4])), Variant(std::move(p[5])),
               Variant(std::move(p[6])), Variant(std::move(p[7]))} {
    glGenBuffers(1, &instanceBuffer);
}

ScenePass::~ScenePass() {
    glDeleteBuffers(1, &instanceBuffer);
}

void ScenePass::Use(Variant& v, const View& view, const ShadowPass* shadow) {
    v.program.Use();
    glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(v.uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glm::vec4 depthRow(view.view[0][2], view.view[1][2], view.view[2][2], view.view[3][2]);
    glUniform4fv(v.uViewDepth, 1, glm::value_ptr(depthRow));
    glm::vec3 dir = view.light.direction;
    glm::vec3 toLight = glm::length(dir) > 0 ? -glm::normalize(dir) : glm::vec3(0, 1, 0);
    glUniform3fv(v.uToLight, 1, glm::value_ptr(toLight));
    glm::vec3 lightColor = view.light.color * view.light.intensity;
    glUniform3fv(v.uLightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(v.uAmbient, 1, glm::value_ptr(view.light.ambient));
    float range = std::max(view.fog.end - view.fog.start, 0.001f);
    glUniform3f(v.uFog, view.fog.start, 1.0f / range, view.fog.enabled ? 1.0f : 0.0f);
    glUniform3fv(v.uFogColor, 1, glm::value_ptr(view.fog.color));
    if (v.uTexture >= 0) glUniform1i(v.uTexture, 0);
    if (shadow && v.uShadowMap >= 0) {
        glUniformMatrix4fv(v.uShadowMatrix, 1, GL_FALSE, glm::value_ptr(shadow->ShadowMatrix()));
        // Shadows fade out over the last fifth of their reach instead of ending in a line.
        float reach = std::max(view.shadows.distance, 1.0f);
        glUniform3f(v.uShadowFit, 1.5f * shadow->TexelWorld(), 0.8f * reach, 1.0f / (0.2f * reach));
        glUniform1i(v.uShadowMap, 1);
        glUniform1f(v.uShadowTexel, 1.0f / static_cast<float>(shadow->MapSize()));
    }
}

void ScenePass::Draw(const View& view, std::span<const DrawItem> items, RenderStats& stats,
                     const ShadowPass* shadow, SkyPass* sky, WaterPass* water) {
    Frustum frustum = Frustum::FromMatrix(view.projection * view.view);
    // The share of the viewport's height a sphere of radius 1 at depth 1 covers; a perspective
    // projection divides it by the depth, an orthographic one does not.
    float heightScale = view.projection[1][1];
    bool perspective = view.projection[3][3] == 0;
    float lodScale = 1 / std::max(view.lodBias, 0.01f);
    entries.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!item.mesh || item.water) continue;
        const glm::vec4& s = item.boundingSphere;
        // The sphere first, as it is the cheaper; then the mesh's own box, which throws out
        // a piece of the land beside or behind the eye that its wide sphere still reaches into.
        if (s.w >= 0 && (!frustum.IntersectsSphere(glm::vec3(s), s.w) ||
                         !frustum.IntersectsBox(item.mesh->LocalBounds().min, item.mesh->LocalBounds().max,
                                                item.model))) {
            ++stats.itemsCulled;
            continue;
        }
        bool transparent = item.color.a < 1 || (item.useMask && item.maskColor.a < 1);
        glm::vec3 centre = s.w >= 0 ? glm::vec3(s) : glm::vec3(item.model[3]);
        float depth = (view.view * glm::vec4(centre, 1)).z;
        const GpuMesh* mesh = item.mesh;
        if (s.w >= 0 && mesh->Lod()) {
            float share = lodScale * s.w * heightScale / (perspective ? std::max(depth, s.w) : 1.0f);
            while (mesh->Lod() && share < mesh->LodScreenHeight())
                mesh = mesh->Lod();
        }
        // Past the shadows' reach every pixel is lit in full, so a thing wholly beyond it is
        // drawn without the map's lookups, which are most of a pixel's cost.
        bool shadowed = shadow && (s.w < 0 || depth - s.w < std::max(view.shadows.distance, 1.0f));
        // Small things that throw no shadow of their own (tufts, puffs) are shaded by the map
        // at their vertices.
        bool small = !item.castsShadow && !item.ground && s.w >= 0 && s.w < kSmallReceiver;
        // Nor does one that no caster's shadow can reach.
        if (small && shadowed) shadowed = shadow->CanShade(glm::vec3(s), s.w);
        uint8_t shadingOf = !shadowed ? 0 : small ? 3 : view.shadows.softEdges ? 2 : 1;
        entries.push_back(
            {&item, mesh, depth, std::max(s.w, 0.0f), transparent, shadingOf, static_cast<uint32_t>(i)});
    }
    if (entries.empty()) {
        if (sky) sky->Draw(view);
        if (water) water->Draw(view, items, stats);
        return;
    }

    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.transparent) {
            if (a.depth != b.depth) return a.depth > b.depth;  // far first, so nearer glass blends over it
        } else {
            if (a.mesh->Id() != b.mesh->Id()) return a.mesh->Id() < b.mesh->Id();
            if (a.shading != b.shading) return a.shading > b.shading;
            if (a.item->texture != b.item->texture) return std::less<>()(a.item->texture, b.item->texture);
            // Near to far inside a run too, so a near tuft or tree hides the shading of those behind.
            if (a.depth != b.depth) return a.depth < b.depth;
        }
        return a.index < b.index;
    });

    OrderOpaqueRuns();

    instances.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const DrawItem& item = *entries[i].item;
        Instance& inst = instances[i];
        std::memcpy(inst.model, glm::value_ptr(item.model), sizeof inst.model);
        std::memcpy(inst.color, glm::value_ptr(item.color), sizeof inst.color);
        std::memcpy(inst.maskColor, glm::value_ptr(item.maskColor), sizeof inst.maskColor);
        inst.flags[0] = item.useMask ? 1.0f : 0.0f;
        inst.flags[1] = item.unlit ? 1.0f : 0.0f;
        inst.flags[2] = inst.flags[3] = 0;
    }
    // A fresh store each view: the driver orphans the old one instead of waiting on it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // our meshes wind clockwise seen from the front
    if (shadow) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadow->DepthTexture());
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    bool blending = false;
    bool skyDrawn = false;
    const Variant* current = nullptr;
    for (Variant& v : variants)
        v.ready = false;
    const GpuTexture* bound = nullptr;
    auto drawSky = [&] {
        skyDrawn = true;
        if (!sky && !water) return;
        if (sky) sky->Draw(view);
        if (water) water->Draw(view, items, stats);
        // The sky and the water used their own programs, textures and state.
        current = nullptr;
        bound = nullptr;
        glEnable(GL_CULL_FACE);
        glDepthFunc(GL_LEQUAL);
    };
    size_t first = 0;
    while (first < entries.size()) {
        const DrawItem& lead = *entries[first].item;
        size_t end = first + 1;
        while (end < entries.size() && SameRun(entries[first], entries[end]))
            ++end;
        if (entries[first].transparent && !skyDrawn) drawSky();
        if (entries[first].transparent && !blending) {
            // See-through items test depth but leave it alone, so they do not hide each other.
            blending = true;
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        Variant& wanted = variants[(lead.texture ? 4 : 0) + entries[first].shading];
        if (current != &wanted) {
            if (wanted.ready)
                wanted.program.Use();
            else
                Use(wanted, view, shadow);
            wanted.ready = true;
            current = &wanted;
        }
        if (lead.texture && lead.texture != bound) {
            bound = lead.texture;
            glBindTexture(GL_TEXTURE_2D, bound->GlName());
        }
        DrawRun(first, end - first, stats);
        first = end;
    }
    if (!skyDrawn) drawSky();

    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

bool ScenePass::SameRun(const Entry& a, const Entry& b) {
    return a.transparent == b.transparent && a.shading == b.shading && a.mesh == b.mesh &&
           a.item->texture == b.item->texture;
}

void ScenePass::OrderOpaqueRuns() {
    // The rasteriser skips the shading of a pixel that is already covered nearer, so what
    // stands on the ground goes first and the ground, the biggest thing about, after it:
    // runs by the size of their largest member, then nearest first. The land itself comes
    // last of all: a track lying on it is as wide as a piece of it, and drawn after the
    // land it would shade most of the screen twice.
    runs.clear();
    size_t first = 0;
    while (first < entries.size() && !entries[first].transparent) {
        Run run{first, first + 1, entries[first].radius, entries[first].depth, entries[first].item->ground};
        while (run.end < entries.size() && SameRun(entries[first], entries[run.end])) {
            run.radius = std::max(run.radius, entries[run.end].radius);
            run.depth = std::min(run.depth, entries[run.end].depth);
            ++run.end;
        }
        runs.push_back(run);
        first = run.end;
    }
    if (runs.size() < 2) return;
    // Sizes within a factor of two count as one, so a row of like things stays near to far.
    auto size = [](float radius) { return std::ilogb(std::max(radius, 0.5f)); };
    std::stable_sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) {
        if (a.ground != b.ground) return b.ground;
        int sa = size(a.radius), sb = size(b.radius);
        if (sa != sb) return sa < sb;
        return a.depth < b.depth;
    });
    ordered.clear();
    for (const Run& run : runs)
        ordered.insert(ordered.end(), entries.begin() + static_cast<std::ptrdiff_t>(run.first),
                       entries.begin() + static_cast<std::ptrdiff_t>(run.end));
    std::copy(ordered.begin(), ordered.end(), entries.begin());
}

void ScenePass::DrawRun(size_t first, size_t count, RenderStats& stats) {
    const GpuMesh& mesh = *entries[first].mesh;
    glBindVertexArray(mesh.VertexArray());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // There is no base instance in GLES 3.0, so the run's slice is picked by pointer offsets.
    size_t base = first * sizeof(Instance);
    for (GLuint a = 0; a < kInstanceAttributes; ++a) {
        GLuint location = kFirstInstanceAttribute + a;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + a * 4 * sizeof(float)));
        glVertexAttribDivisor(location, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.IndexCount()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.itemsDrawn += static_cast<int>(count);
    stats.triangles += static_cast<int>(mesh.IndexCount() / 3 * count);
}

}  // namespace engine
