// A TrueType font baked into a glyph atlas on the CPU, with the metrics text layout needs.
// Works without GL; the renderer uploads the atlas the first time the font is drawn.
//
// Sizes are em sizes in pixels. Metrics below are per em: multiply by the size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderResult.h"

namespace engine {

class GpuTexture;

class Font {
public:
    enum class Style { Regular, Bold };

    static RenderResult<std::shared_ptr<Font>> Load(const std::string& path);
    static RenderResult<std::shared_ptr<Font>> FromBytes(std::vector<uint8_t> ttf, std::string name);
    // The game's font from assets/fonts, else the system's copy of the same face.
    static RenderResult<std::shared_ptr<Font>> LoadDefault(Style style = Style::Regular);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const;
    float Ascent() const;      // baseline to the top of the tallest glyphs, per em
    float Descent() const;     // baseline to the bottom of the lowest, per em, positive
    float LineHeight() const;  // baseline to baseline, per em
    bool HasGlyph(char32_t c) const;
    float Advance(char32_t c) const;                     // pen advance per em; missing glyphs draw as '?'
    float Kerning(char32_t left, char32_t right) const;  // extra advance between the two, per em

    // Where a glyph's picture sits in the atlas, for drawing it at `size` pixels: corners as
    // pixel offsets from the pen on the baseline (y down), and atlas uvs (v down). Empty for a
    // space.
    struct GlyphQuad {
        glm::vec2 p0{0}, p1{0};
        glm::vec2 uv0{0}, uv1{0};
        bool Empty() const { return p1.x <= p0.x || p1.y <= p0.y; }
    };
    GlyphQuad Quad(char32_t c, float size) const;

    int AtlasWidth() const;
    int AtlasHeight() const;
    std::span<const uint8_t> AtlasPixels() const;  // one coverage byte per pixel, top row first

    // The renderer's upload of the atlas, made on first use; empty until then.
    std::shared_ptr<GpuTexture>& AtlasTexture() const;

    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
