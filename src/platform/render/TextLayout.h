// Text measuring and layout on the CPU: lines, wrapping, alignment and the glyph quads to
// draw. No GL here; the UI widgets measure with it headless.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderTypes.h"

namespace engine {

class Font;

struct LaidGlyph {
    glm::vec2 p0{0}, p1{0};    // corners in pixels from the box's top left, y down
    glm::vec2 uv0{0}, uv1{0};  // in the font atlas
};

struct TextLine {
    size_t firstGlyph = 0;  // into TextLayout::glyphs
    size_t glyphCount = 0;
    size_t firstByte = 0;  // the line's text: bytes [firstByte, firstByte + byteCount) of the input
    size_t byteCount = 0;
    float x = 0;         // left end of the line in the box, pixels
    float baseline = 0;  // pixels from the box's top
    float width = 0;     // pixels, trailing spaces left out
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0};  // widest line and the height of all lines, pixels
};

// Width of the widest line and height of all lines, lines broken only at '\n'.
glm::vec2 MeasureText(const Font& font, std::string_view utf8, float size);

// Lays the text out in a box of `box` pixels (width, height): with `wrap` lines break at
// spaces (inside a word only when the word alone is wider than the box) to fit the width.
// Lines are placed per the alignment; text taller or wider than the box overflows it.
TextLayout LayoutText(const Font& font, std::string_view utf8, float size, glm::vec2 box,
                      HorizontalAlign horizontal = HorizontalAlign::Left,
                      VerticalAlign vertical = VerticalAlign::Upper, bool wrap = true);

}  // namespace engine
