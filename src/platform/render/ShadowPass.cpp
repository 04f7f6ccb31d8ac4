#include "platform/render/ShadowPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include "platform/render/GlApi.h"

#include "platform/render/Frustum.h"
#include "platform/render/GpuMesh.h"

namespace engine {
namespace {

constexpr GLuint kFirstModelAttribute = 5;  // as in the scene shader
constexpr float kBehind = 120;              // world units towards the sun that still cast into the map
constexpr float kReuseStep = 1.5f;          // world units the eye may move for the last map to do
constexpr float kReuseTurn = 0.995f;        // cosine of the turn (about 6 degrees) it may make
constexpr float kReceiverMargin = 4;        // world units the shadowed slice is widened by
// How far below a caster's sphere its shadow may still land (the ground falls away down a
// slope), and the room left round it for a caster that moves while the map is kept a frame.
constexpr float kShadowDrop = 8;
constexpr float kMoveMargin = 1;

// Whether a caster's shadow can land inside the view's slice up to the shadows' reach: the
// sphere swept away from the sun must not lie wholly outside any of the slice's planes. A
// plane the sweep heads into can always be crossed, so only the others can rule it out.
bool ShadowCanReach(const Frustum& slice, const glm::vec3& fromSun, const glm::vec3& centre, float radius) {
    for (const glm::vec4& p : slice.planes) {
        glm::vec3 n(p);
        if (glm::dot(n, centre) + p.w < -radius - kReceiverMargin && glm::dot(n, fromSun) <= 0) return false;
    }
    return true;
}

// The view's volume with its far plane brought in to where the shadows end.
Frustum ShadowedSlice(const View& view) {
    Frustum slice = Frustum::FromMatrix(view.projection * view.view);
    glm::mat4 toWorld = glm::inverse(view.view);
    glm::vec3 eye(toWorld[3]);
    glm::vec3 forward = glm::normalize(glm::vec3(toWorld[2]));
    slice.planes[5] = glm::vec4(-forward, glm::dot(forward, eye) + std::max(view.shadows.distance, 1.0f));
    return slice;
}

}  // namespace

RenderResult<std::unique_ptr<ShadowPass>> ShadowPass::Create() {
    RenderResult<ShaderProgram> caster = ShaderProgram::Build(ShaderProgram::Kind::ShadowCaster);
    if (!caster) return RenderError{caster.Error()};
    return std::make_unique<ShadowPass>(std::move(caster.Value()));
}

ShadowPass::ShadowPass(ShaderProgram caster) : program(std::move(caster)) {
    uLightViewProjection = program.Uniform("uLightViewProjection");
    glGenBuffers(1, &instanceBuffer);
}

ShadowPass::~ShadowPass() {
    glDeleteBuffers(1, &instanceBuffer);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthTexture) glDeleteTextures(1, &depthTexture);
}

bool ShadowPass::Resize(int mapSize) {
    if (mapSize == size && framebuffer) return true;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthTexture) glDeleteTextures(1, &depthTexture);
    framebuffer = depthTexture = 0;
    size = 0;
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    // Sixteen bits of depth over the map's couple of hundred units is a step of a few
    // millimetres, well inside the offsets that keep lit faces from shadowing themselves, and
    // half the memory to clear, fill and read back each time the map is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, mapSize, mapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Compared filtering: each lookup blends the lit/shadowed answers of four texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    size = mapSize;
    return true;
}

glm::mat4 ShadowPass::FitLight(const View& view, int mapSize, float* texelWorld) {
    glm::mat4 toWorld = glm::inverse(view.view);
    glm::vec3 eye(toWorld[3]);
    glm::vec3 forward = glm::normalize(glm::vec3(toWorld[2]));
    // The smallest sphere round the view's slice up to the shadow distance: through the eye
    // and the far corners, or centred on the far rectangle when that is wider.
    float d = std::max(view.shadows.distance, 1.0f);
    float tx = 1 / view.projection[0][0], ty = 1 / view.projection[1][1];
    float corner2 = d * d * (tx * tx + ty * ty);
    float along = std::min((d * d + corner2) / (2 * d), d);
    float radius = std::max(along, std::sqrt((d - along) * (d - along) + corner2));
    glm::vec3 centre = eye + forward * along;

    glm::vec3 toward =
        glm::length(view.light.direction) > 0 ? glm::normalize(view.light.direction) : glm::vec3(0, -1, 0);
    glm::vec3 up = std::abs(toward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAtLH(glm::vec3(0), toward, up);
    glm::vec3 c(lightView * glm::vec4(centre, 1));
    float texel = 2 * radius / static_cast<float>(std::max(mapSize, 1));
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    if (texelWorld) *texelWorld = texel;
    glm::mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                           c.z - radius - kBehind, c.z + radius);
    return projection * lightView;
}

ShadowPass::Fit ShadowPass::FitOf(const View& view) {
    glm::mat4 toWorld = glm::inverse(view.view);
    return {glm::vec3(toWorld[3]), glm::vec3(toWorld[2]), view.projection,
            view.light.direction,  view.shadows.distance, view.shadows.mapSize};
}

bool ShadowPass::Fit::Near(const Fit& o) const {
    // A cut to another camera, a turn or a jump shows at once; a step of a walk or a drive
    // stays well inside the map, which reaches past the view on every side.
    return mapSize == o.mapSize && distance == o.distance && projection == o.projection && sun == o.sun &&
           glm::distance(eye, o.eye) < kReuseStep &&
           glm::dot(glm::normalize(forward), glm::normalize(o.forward)) > kReuseTurn;
}

uint64_t ShadowPass::Gather(const View& view, std::span<const DrawItem> items,
                            const glm::mat4& lightViewProjection) {
    Frustum fromSun = Frustum::FromMatrix(lightViewProjection);
    // Most of the map's square lies beside and behind the view: what stands only there throws
    // shadows no one sees, and drawing it is most of the map's cost.
    Frustum slice = ShadowedSlice(view);
    glm::vec3 sweep =
        glm::length(view.light.direction) > 0 ? glm::normalize(view.light.direction) : glm::vec3(0, -1, 0);
    entries.clear();
    reaches.clear();
    shadesAll = false;
    // A sun near the horizon throws long shadows; past the map's depth they are cut anyway.
    float along = std::min((1 / std::max(-sweep.y, 0.05f)), kBehind);
    uint64_t signature = 0;
    for (const DrawItem& item : items) {
        if (!item.mesh || !item.castsShadow || item.unlit || item.color.a < 1) continue;
        const glm::vec4& s = item.boundingSphere;
        if (s.w >= 0 && (!fromSun.IntersectsSphere(glm::vec3(s), s.w) ||
                         !ShadowCanReach(slice, sweep, glm::vec3(s), s.w)))
            continue;
        // The coarsest stand-in throws much the same shadow at a fraction of the cost.
        const GpuMesh* mesh = item.mesh;
        while (mesh->Lod())
            mesh = mesh->Lod();
        entries.push_back({mesh, glm::value_ptr(item.model)});
        if (s.w < 0) {
            shadesAll = true;
        } else {
            glm::vec3 from(s);
            glm::vec3 to = from + sweep * std::min(along * (2 * s.w + kShadowDrop), kBehind);
            float r = s.w + kMoveMargin;
            reaches.push_back({glm::vec2(std::min(from.x, to.x), std::min(from.z, to.z)) - r,
                               glm::vec2(std::max(from.x, to.x), std::max(from.z, to.z)) + r, from, to, r});
        }
        signature = signature * 1099511628211u + mesh->Id();
    }
    return signature * 1099511628211u + entries.size();
}

bool ShadowPass::CanShade(const glm::vec3& centre, float radius) const {
    if (shadesAll) return true;
    for (const Reach& r : reaches) {
        if (centre.x + radius < r.low.x || centre.x - radius > r.high.x || centre.z + radius < r.low.y ||
            centre.z - radius > r.high.y)
            continue;
        // Distance from the centre to the swept segment.
        glm::vec3 span = r.to - r.from;
        float t =
            std::clamp(glm::dot(centre - r.from, span) / std::max(glm::dot(span, span), 1e-6f), 0.0f, 1.0f);
        float reach = r.radius + radius;
        glm::vec3 off = centre - (r.from + span * t);
        if (glm::dot(off, off) < reach * reach) return true;
    }
    return false;
}

bool ShadowPass::Draw(const View& view, std::span<const DrawItem> items, RenderStats& stats) {
    // A flat view (a map from above) has no shadows but leaves the map to the next view.
    if (view.projection[3][3] != 0) return false;
    if (view.shadows.mapSize <= 0 || view.light.intensity <= 0 || !Resize(view.shadows.mapSize)) {
        reusable = false;
        return false;
    }

    // Every other frame of a steady view keeps the last map and the fit it was drawn with:
    // what stands still throws the same shadow, and a moving caster's lags a single frame.
    // A caster come or gone is drawn at once.
    Fit fit = FitOf(view);
    if (reusable && fit.Near(drawnFit) && Gather(view, items, drawnLightViewProjection) == drawnCasters) {
        reusable = false;
        stats.shadowMapSize = size;
        stats.shadowCasters += static_cast<int>(entries.size());
        return true;
    }
    drawnLightViewProjection = FitLight(view, size, &texelWorld);
    drawnFit = fit;
    drawnCasters = Gather(view, items, drawnLightViewProjection);
    reusable = true;
    const glm::mat4& lightViewProjection = drawnLightViewProjection;
    glm::mat4 toTexture =
        glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    shadowMatrix = toTexture * lightViewProjection;

    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.mesh->Id() < b.mesh->Id(); });
    models.resize(entries.size() * 16);
    for (size_t i = 0; i < entries.size(); ++i)
        std::memcpy(models.data() + i * 16, entries[i].model, 16 * sizeof(float));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    stats.shadowMapSize = size;
    if (entries.empty()) return true;

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(float)), models.data(),
                 GL_STREAM_DRAW);
    program.Use();
    glUniformMatrix4fv(uLightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Both faces go in, so open shells (the ground, leaves) cast too; the slope-scaled offset
    // pushes the depths back enough that lit surfaces do not shadow themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    size_t first = 0;
    while (first < entries.size()) {
        size_t end = first + 1;
        while (end < entries.size() && entries[end].mesh == entries[first].mesh)
            ++end;
        const GpuMesh& mesh = *entries[first].mesh;
        glBindVertexArray(mesh.VertexArray());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (GLuint a = 0; a < 4; ++a) {
            GLuint location = kFirstModelAttribute + a;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                                  reinterpret_cast<const void*>((first * 16 + a * 4) * sizeof(float)));
            glVertexAttribDivisor(location, 1);
        }
        // The scene pass's colour attributes point into its own buffer; the casters read none.
        for (GLuint a = 4; a < 7; ++a)
            glDisableVertexAttribArray(kFirstModelAttribute + a);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.IndexCount()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(end - first));
        ++stats.shadowDrawCalls;
        stats.shadowCasters += static_cast<int>(end - first);
        first = end;
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

}  // namespace engine
