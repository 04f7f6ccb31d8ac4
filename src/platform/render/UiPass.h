// Draws the screen-space UI over the frame: quads (solid, image, render texture; round,
// filled, rotated) and text runs, in their given order, batched while the textures stay the
// same.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GpuContext.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderProgram.h"

namespace engine {

class UiPass {
public:
    static RenderResult<std::unique_ptr<UiPass>> Create(GpuContextRef context);

    // By Look: pictures and glyphs, flat panels, round ones.
    UiPass(std::array<ShaderProgram, 3> programs, GpuContextRef context);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Draws into the bound framebuffer, which is `screen` pixels.
    void Draw(std::span<const UiQuad> quads, std::span<const UiText> texts, glm::ivec2 screen,
              RenderStats& stats);

private:
    struct Vertex {
        float position[2];
        float uv[2];
        float local[2];
        uint8_t color[4];
        float mode[2];  // 0 solid, 1 image, 2 glyph; round
    };
    enum Look { kPicture, kFlat, kRound };
    struct Batch {
        size_t first = 0;                     // into `vertices`, once the frame's batches are laid end to end
        const GpuTexture* texture = nullptr;  // an image, or a font's glyphs; none for a solid one
        Look look = kPicture;
        glm::vec4 box{0};  // what its quads cover: min x, min y, max x, max y
        std::vector<Vertex> vertices;
    };
    struct Program {
        explicit Program(ShaderProgram p);
        ShaderProgram program;
        int uScreen, uTexture;
    };

    void AddQuad(const UiQuad& q);
    void AddText(const UiText& t);
    void AddCorners(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec2 (&local)[4],
                    const glm::vec4& color, float kind, bool round, const GpuTexture* texture);
    const GpuTexture* Atlas(const Font& font);

    std::array<Program, 3> programs;
    GpuContextRef context;
    unsigned vertexArray = 0, vertexBuffer = 0;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;  // the first `used` are this frame's; the rest keep their room
    size_t used = 0;
    struct Ordered {
        int order, kind;  // kind 0 quad, 1 text
        size_t index;
    };
    std::vector<Ordered> sequence;
};

}  // namespace engine
