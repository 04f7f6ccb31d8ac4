/*
 * Turns UTF-8 text into placed glyph quads in stages: split at newlines, decode each paragraph
 * into characters with running pen positions, cut it into lines, then align the lines in the box.
 * A line is a range of character indices, and its width or a glyph's offset is a difference of two
 * pen positions, so nothing is shaped again after a break. Measuring shares the shaping but skips
 * the wrapping.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"

namespace engine {
namespace {

struct Char {
    char32_t c;
    size_t byte;    // where it starts in the input
    float x;        // pen position before it, pixels from the start of its paragraph
    float advance;  // pixels
};

// Decodes one UTF-8 sequence at `i`; a malformed byte reads as U+FFFD (drawn as '?').
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    // A bad or cut-off sequence uses up one byte only, so decoding picks up again at the very next
    // byte.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: for C3 A9 it is 0x1F, leaving 3, and 3 << 6 |
    // 0x29 gives U+00E9.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return c;
}

// One paragraph (text between '\n's) as characters with their pen positions.
std::vector<Char> Shape(const Font& font, std::string_view text, size_t begin, size_t end, float size) {
    std::vector<Char> chars;
    float x = 0;
    size_t i = begin;
    while (i < end) {
        size_t at = i;
        // The view is cut at the paragraph's end but not at its start, so `i` and the stored byte
        // offsets count from the start of the whole input.
        char32_t c = DecodeUtf8(text.substr(0, end), i);
        if (c == '\r') continue;
        if (c == '\t') c = ' ';
        // Kerning moves the pen before the character is stored, so it is part of `x` and not of
        // `advance`.
        if (!chars.empty()) x += font.Kerning(chars.back().c, c) * size;
        float advance = font.Advance(c) * size;
        chars.push_back({c, at, x, advance});
        x += advance;
    }
    return chars;
}

struct Span {
    size_t begin, end;  // chars [begin, end) of a paragraph
};

float SpanWidth(const std::vector<Char>& chars, Span s) {
    size_t e = s.end;
    while (e > s.begin && chars[e - 1].c == ' ')
        --e;  // trailing spaces do not count
    return e == s.begin ? 0 : chars[e - 1].x + chars[e - 1].advance - chars[s.begin].x;
}

// Greedy line breaking of one paragraph.
std::vector<Span> BreakLines(const std::vector<Char>& chars, float maxWidth, bool wrap) {
    std::vector<Span> lines;
    size_t start = 0, n = chars.size();
    // An empty paragraph still yields one empty line, so blank lines keep their height.
    if (!wrap || n == 0) return {{0, n}};
    while (start < n) {
        size_t lastBreak = start;  // a space after which the line may end
        size_t k = start;
        for (; k < n; ++k) {
            if (chars[k].c == ' ') {
                lastBreak = k;
                continue;
            }
            float right = chars[k].x + chars[k].advance - chars[start].x;
            // Spaces skip this test and may hang past the edge. `k > start` lets at least one
            // character onto each line, so the loop advances even in a box narrower than a glyph.
            if (right > maxWidth && k > start) break;
        }
        if (k == n) {
            lines.push_back({start, n});
            break;
        }
        // With 10 px characters and a width of 45, "aa bbb" overflows at k = 4 (right edge 50);
        // the space at 2 was the last break, so this line is [0, 2) and the next starts at 3.
        size_t end = lastBreak > start ? lastBreak : k;  // a word wider than the box breaks inside
        lines.push_back({start, end});
        start = end;
        while (start < n && chars[start].c == ' ')
            ++start;  // the next line starts at its word
    }
    return lines;
}

template <class Each>
void ForEachParagraph(std::string_view text, Each each) {
    size_t begin = 0;
    while (true) {
        size_t nl = text.find('\n', begin);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        each(begin, end);
        if (nl == std::string_view::npos) break;
        begin = nl + 1;
    }
}

}  // namespace

glm::vec2 MeasureText(const Font& font, std::string_view utf8, float size) {
    if (utf8.empty()) return {0, 0};
    float width = 0;
    int lines = 0;
    ForEachParagraph(utf8, [&](size_t begin, size_t end) {
        std::vector<Char> chars = Shape(font, utf8, begin, end, size);
        width = std::max(width, SpanWidth(chars, {0, chars.size()}));
        ++lines;
    });
    return {width, lines * font.LineHeight() * size};
}

TextLayout LayoutText(const Font& font, std::string_view utf8, float size, glm::vec2 box,
                      HorizontalAlign horizontal, VerticalAlign vertical, bool wrap) {
    TextLayout out;
    if (utf8.empty()) return out;
    float lineHeight = font.LineHeight() * size;

    // Break first, so the block's height is known before the lines are placed.
    struct PendingLine {
        // Points into `paragraphs`, which is filled completely before these are made and must not
        // grow afterwards.
        std::vector<Char>* chars;
        Span span;
        size_t endByte;
    };
    std::vector<std::vector<Char>> paragraphs;
    std::vector<size_t> paragraphEnds;
    ForEachParagraph(utf8, [&](size_t begin, size_t end) {
        paragraphs.push_back(Shape(font, utf8, begin, end, size));
        paragraphEnds.push_back(end);
    });
    std::vector<PendingLine> pending;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        std::vector<Char>& chars = paragraphs[p];
        for (Span s : BreakLines(chars, box.x, wrap)) {
            size_t endByte = s.end < chars.size() ? chars[s.end].byte : paragraphEnds[p];
            pending.push_back({&chars, s, endByte});
        }
    }

    float height = pending.size() * lineHeight;
    float top = vertical == VerticalAlign::Upper    ? 0
                : vertical == VerticalAlign::Middle ? (box.y - height) * 0.5f
                                                    : box.y - height;
    for (size_t l = 0; l < pending.size(); ++l) {
        const std::vector<Char>& chars = *pending[l].chars;
        Span s = pending[l].span;
        TextLine line;
        line.width = SpanWidth(chars, s);
        line.x = horizontal == HorizontalAlign::Left     ? 0
                 : horizontal == HorizontalAlign::Center ? (box.x - line.width) * 0.5f
                                                         : box.x - line.width;
        // Whole pixels keep the glyphs crisp.
        line.x = std::round(line.x);
        // Each baseline is rounded from the exact sum, so the error does not build up from line to
        // line.
        line.baseline = std::round(top + l * lineHeight + font.Ascent() * size);
        // An empty paragraph has no character to ask, so its line starts at its end byte with a
        // count of 0.
        line.firstByte = s.begin < chars.size() ? chars[s.begin].byte : pending[l].endByte;
        line.byteCount = pending[l].endByte - line.firstByte;
        line.firstGlyph = out.glyphs.size();
        float origin = s.begin < chars.size() ? chars[s.begin].x : 0;
        for (size_t k = s.begin; k < s.end; ++k) {
            Font::GlyphQuad q = font.Quad(chars[k].c, size);
            // Skipped characters still take their width through the pen positions, so glyphCount
            // can be less than the character count.
            if (q.Empty()) continue;
            glm::vec2 pen(line.x + chars[k].x - origin, line.baseline);
            out.glyphs.push_back({pen + q.p0, pen + q.p1, q.uv0, q.uv1});
        }
        line.glyphCount = out.glyphs.size() - line.firstGlyph;
        out.size.x = std::max(out.size.x, line.width);
        out.lines.push_back(line);
    }
    out.size.y = height;
    return out;
}

}  // namespace engine
