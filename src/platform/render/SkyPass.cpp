#include "platform/render/SkyPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include "platform/render/GlApi.h"

namespace engine {
namespace {

constexpr int kCloudSize = 128;  // texels a side of the tiling cloud picture
constexpr int kCubeSize = 256;   // texels a side of a face of the cube: a third of a degree each
// A lens narrower than this (the scope's) looks at the sky through the full shader, as the
// cube's texels would show there: cot of half the vertical field of view, about 44 degrees.
constexpr float kCubeMaxZoom = 2.5f;
// How far under the horizon the sky drawn before the scene reaches, as a share of the
// distance to the view's far plane: a few tenths of a degree, so no row is left between it
// and the clear's horizon colour.
constexpr float kBelowHorizon = 0.01f;

// The cube's faces seen from inside, as GL lays them out: the direction under a face's point
// (s, t) in -1..1 is s * across + t * down + out, t growing with the texel rows.
struct Face {
    glm::vec3 across, down, out;
};
constexpr Face kFaces[6] = {
    {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
};

// Value noise on a grid that wraps at `period`, so the picture tiles without a seam.
float Lattice(int x, int y, int period) {
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float Smooth(float x, float y, int period) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = Lattice(ix, iy, period), b = Lattice(ix + 1, iy, period);
    float c = Lattice(ix, iy + 1, period), d = Lattice(ix + 1, iy + 1, period);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

std::vector<uint8_t> CloudPicture() {
    std::vector<uint8_t> texels(kCloudSize * kCloudSize);
    for (int y = 0; y < kCloudSize; ++y) {
        for (int x = 0; x < kCloudSize; ++x) {
            float sum = 0, weight = 0, amplitude = 1;
            for (int octave = 0, period = 4; octave < 5; ++octave, period *= 2, amplitude *= 0.5f) {
                float k = static_cast<float>(period) / kCloudSize;
                sum += amplitude * Smooth(x * k, y * k, period);
                weight += amplitude;
            }
            texels[y * kCloudSize + x] = static_cast<uint8_t>(std::lround(255 * sum / weight));
        }
    }
    return texels;
}

}  // namespace

RenderResult<std::unique_ptr<SkyPass>> SkyPass::Create() {
    RenderResult<ShaderProgram> sky = ShaderProgram::Build(ShaderProgram::Kind::Sky);
    if (!sky) return RenderError{sky.Error()};
    RenderResult<ShaderProgram> clear = ShaderProgram::Build(ShaderProgram::Kind::ClearSky);
    if (!clear) return RenderError{clear.Error()};
    RenderResult<ShaderProgram> cube = ShaderProgram::Build(ShaderProgram::Kind::SkyCube);
    if (!cube) return RenderError{cube.Error()};
    return std::make_unique<SkyPass>(std::move(sky.Value()), std::move(clear.Value()),
                                     std::move(cube.Value()));
}

SkyPass::Variant::Variant(ShaderProgram p) : program(std::move(p)) {
    uInverseViewProjection = program.Uniform("uInverseViewProjection");
    uEye = program.Uniform("uEye");
    uZenith = program.Uniform("uZenith");
    uHorizon = program.Uniform("uHorizon");
    uToSun = program.Uniform("uToSun");
    uSunColor = program.Uniform("uSunColor");
    uClouds = program.Uniform("uClouds");
    uCloudMap = program.Uniform("uCloudMap");
}

SkyPass::SkyPass(ShaderProgram cloudyProgram, ShaderProgram clearProgram, ShaderProgram cubeProgram)
    : cloudy(std::move(cloudyProgram)), clear(std::move(clearProgram)), fromCube(std::move(cubeProgram)) {
    uCubeInverseViewProjection = fromCube.Uniform("uInverseViewProjection");
    uCubeEye = fromCube.Uniform("uEye");
    uCube = fromCube.Uniform("uCube");
    glGenVertexArrays(1, &vertexArray);  // the triangle comes from the vertex index alone
    std::vector<uint8_t> clouds = CloudPicture();
    glGenTextures(1, &cloudTexture);
    glBindTexture(GL_TEXTURE_2D, cloudTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCloudSize, kCloudSize, 0, GL_RED, GL_UNSIGNED_BYTE, clouds.data());
    // One filter near and far: the rasteriser then works out no level of detail per pixel, and
    // the clouds thin out into the haze before they would shrink enough to shimmer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

    glGenTextures(1, &cubeTexture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeTexture);
    for (int face = 0; face < 6; ++face)
        glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, kCubeSize,
                     kCubeSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glGenFramebuffers(1, &cubeFramebuffer);

    glGenVertexArrays(1, &outlineArray);
    glBindVertexArray(outlineArray);
    glGenBuffers(1, &outlineBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, outlineBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &cloudTexture);
    glDeleteTextures(1, &cubeTexture);
    glDeleteFramebuffers(1, &cubeFramebuffer);
    glDeleteVertexArrays(1, &outlineArray);
    glDeleteBuffers(1, &outlineBuffer);
}

bool SkyPass::FromCube(const View& view) {
    return view.sky.enabled && view.sky.clouds && view.projection[3][3] == 0 &&
           view.projection[1][1] <= kCubeMaxZoom;
}

bool SkyPass::Look::JumpsFrom(const Look& o) const {
    // About a degree of the sun's way, or a step a fiftieth of the way from black to white.
    constexpr float kStep = 0.02f;
    auto far = [](const glm::vec3& a, const glm::vec3& b) {
        glm::vec3 d = glm::abs(a - b);
        return std::max({d.x, d.y, d.z}) > kStep;
    };
    return far(zenith, o.zenith) || far(horizon, o.horizon) || far(toSun, o.toSun) ||
           far(sunColor, o.sunColor) || std::abs(cover - o.cover) > kStep;
}

void SkyPass::Prepare(const View& view) {
    if (!FromCube(view)) return;
    glm::vec3 dir = view.light.direction;
    Look look{view.sky.zenith, view.sky.horizon,
              glm::length(dir) > 0 ? -glm::normalize(dir) : glm::vec3(0, 1, 0),
              view.light.color * std::min(view.light.intensity, 1.0f), view.sky.cloudCover};
    bool jumped = look.JumpsFrom(drawnLook);
    // The clouds drift a texel in seconds: a face every other frame keeps the whole cube
    // within a fifth of a second of the clock, for a sixth of the pixels of a frame's sky.
    if (!jumped && calls++ % 2 != 0) return;
    drawnLook = look;
    glBindFramebuffer(GL_FRAMEBUFFER, cubeFramebuffer);
    glViewport(0, 0, kCubeSize, kCubeSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    cloudy.program.Use();
    SetSkyUniforms(cloudy, view);
    glBindVertexArray(vertexArray);
    if (jumped) {
        for (int face = 0; face < 6; ++face)
            DrawFace(face);
    } else {
        DrawFace(nextFace);
        nextFace = (nextFace + 1) % 6;
    }
    glBindVertexArray(0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void SkyPass::DrawFace(int face) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                           static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), cubeTexture, 0);
    // The face's point (s, t) on the far plane maps to its direction from an eye at the origin.
    const Face& f = kFaces[face];
    glm::mat4 toDirection(glm::vec4(f.across, 0), glm::vec4(f.down, 0), glm::vec4(f.out, 0),
                          glm::vec4(0, 0, 0, 1));
    glUniformMatrix4fv(cloudy.uInverseViewProjection, 1, GL_FALSE, glm::value_ptr(toDirection));
    glUniform3f(cloudy.uEye, 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SkyPass::SetSkyUniforms(const Variant& v, const View& view) const {
    glUniform3fv(v.uZenith, 1, glm::value_ptr(view.sky.zenith));
    glUniform3fv(v.uHorizon, 1, glm::value_ptr(view.sky.horizon));
    glm::vec3 dir = view.light.direction;
    glm::vec3 toSun = glm::length(dir) > 0 ? -glm::normalize(dir) : glm::vec3(0, 1, 0);
    glUniform3fv(v.uToSun, 1, glm::value_ptr(toSun));
    glm::vec3 sun = view.light.color * std::min(view.light.intensity, 1.0f);
    glUniform3fv(v.uSunColor, 1, glm::value_ptr(sun));
    if (view.sky.clouds) {
        float drift = std::fmod(view.sky.time * 0.004f, 1.0f);
        glUniform2f(v.uClouds, view.sky.cloudCover, drift);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cloudTexture);
        glUniform1i(v.uCloudMap, 0);
    }
}

std::vector<glm::vec2> SkyPass::AboveHorizon(const View& view) {
    // A perspective view's far plane has one w all over, so the height of the direction under
    // a point of the view is a straight function of the point: the horizon is a straight line
    // across the view, and the sky's part is the view's square cut along it.
    glm::mat4 inverse = glm::inverse(view.projection * view.view);
    glm::vec3 eye(glm::inverse(view.view)[3]);
    auto direction = [&](glm::vec2 p) {
        glm::vec4 far = inverse * glm::vec4(p, 1, 1);
        return glm::vec3(far) / far.w - eye;
    };
    glm::vec3 ahead = direction({0, 0});
    float lift = kBelowHorizon * glm::length(ahead);
    auto height = [&](glm::vec2 p) { return direction(p).y + lift; };
    const glm::vec2 square[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<glm::vec2> cut;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p = square[i], q = square[(i + 1) % 4];
        float hp = height(p), hq = height(q);
        if (hp >= 0) cut.push_back(p);
        if ((hp >= 0) != (hq >= 0)) cut.push_back(p + (q - p) * (hp / (hp - hq)));
    }
    std::vector<glm::vec2> triangles;
    for (size_t i = 2; i < cut.size(); ++i)
        triangles.insert(triangles.end(), {cut[0], cut[i - 1], cut[i]});
    return triangles;
}

void SkyPass::DrawBehind(const View& view) {
    if (!FromCube(view)) return;
    std::vector<glm::vec2> outline = AboveHorizon(view);
    if (outline.empty()) return;  // looking down: the clear's horizon colour is all there is
    glm::mat4 inverse = glm::inverse(view.projection * view.view);
    glm::vec3 eye(glm::inverse(view.view)[3]);
    fromCube.Use();
    glUniformMatrix4fv(uCubeInverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(uCubeEye, 1, glm::value_ptr(eye));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeTexture);
    glUniform1i(uCube, 0);
    // No depth test: each pixel is the cube's texel with nothing to compare, which costs the
    // software rasteriser much less than testing the whole view's depth after the scene, and
    // what stands against the sky paints over it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(outlineArray);
    glBindBuffer(GL_ARRAY_BUFFER, outlineBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(outline.size() * sizeof(glm::vec2)), outline.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(outline.size()));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void SkyPass::Draw(const View& view) {
    if (!view.sky.enabled || view.projection[3][3] != 0 || FromCube(view)) return;
    // The sky is infinitely far: only the camera's turn matters, its position is added back.
    glm::mat4 inverse = glm::inverse(view.projection * view.view);
    glm::vec3 eye(glm::inverse(view.view)[3]);
    const Variant& v = view.sky.clouds ? cloudy : clear;
    v.program.Use();
    glUniformMatrix4fv(v.uInverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(v.uEye, 1, glm::value_ptr(eye));
    SetSkyUniforms(v, view);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // passes only where the clear's far depth is left
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
