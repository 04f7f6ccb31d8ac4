/*
 * Bakes a TrueType font at three sizes into one coverage atlas and answers layout and drawing
 * queries from tables built beside it. Both loaders end in FromBytes, which gives every available
 * character a slot, the index its metrics and quads share, and then runs Bake, which reads those
 * tables. A Font is made only after a bake succeeds, so the queries don't check for missing data.
 * After that the only thing that changes is the cached texture.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include <stb_truetype.h>

#include "platform/render/GpuTexture.h"
#include "platform/system/AssetLocator.h"

namespace engine {
namespace {

// Latin-1 plus the punctuation, currency and symbols the game's texts use.
constexpr char32_t kExtraCodepoints[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026,
                                         0x20AC, 0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2713};

// Small text gets a small bake with oversampling, big text a big one, so neither is drawn
// from a picture far off its size.
struct BakeLevel {
    float size;  // em size in pixels
    int oversampleX, oversampleY;
};
// Must stay in ascending size, because Quad stops at the first level that is large enough.
constexpr BakeLevel kLevels[] = {{18, 2, 2}, {36, 2, 1}, {72, 1, 1}};
constexpr int kLevelCount = static_cast<int>(std::size(kLevels));

}  // namespace

struct Font::Impl {
    std::string name;
    std::vector<uint8_t> ttf;  // stbtt reads from it for kerning, so it lives as long as the font
    // Points into ttf's buffer, so ttf must not be resized or replaced once this is initialised.
    stbtt_fontinfo info{};
    float emScale = 0;  // font units to ems
    float ascent = 0, descent = 0, lineHeight = 0;

    std::vector<char32_t> codepoints;  // the baked set, in slot order
    std::array<int, 256> latinSlot{};  // codepoint below 256 to slot, -1 when absent
    std::unordered_map<char32_t, int> otherSlot;
    std::vector<int> glyphIndex;   // per slot, the font's glyph
    std::vector<float> advance;    // per slot, per em
    std::vector<GlyphQuad> quads;  // per level and slot: kLevelCount * slots, at the level's size
    int fallbackSlot = -1;         // '?'

    int atlasWidth = 0, atlasHeight = 0;
    std::vector<uint8_t> atlas;
    mutable std::shared_ptr<GpuTexture> atlasTexture;

    int Slot(char32_t c) const {
        if (c < 256) return latinSlot[c];
        auto it = otherSlot.find(c);
        return it == otherSlot.end() ? -1 : it->second;
    }
    // The result indexes the per-slot vectors unchecked, which is why FromBytes refuses a font
    // without '?'.
    int SlotOrFallback(char32_t c) const {
        int s = Slot(c);
        return s >= 0 ? s : fallbackSlot;
    }

    bool Bake(int width, int height);
};

// Each call starts over with a blank atlas and fresh quads, so it can be repeated at a larger
// size. False means the atlas is unfinished and must not be used.
bool Font::Impl::Bake(int width, int height) {
    atlas.assign(static_cast<size_t>(width) * height, 0);
    stbtt_pack_context pack;
    // Stride 0 means tightly packed rows; the 2 is the padding in pixels that keeps neighbouring
    // glyphs from bleeding into each other when filtered.
    if (!stbtt_PackBegin(&pack, atlas.data(), width, height, 0, 2, nullptr)) return false;
    size_t slots = codepoints.size();
    std::vector<int> asInt(codepoints.begin(), codepoints.end());
    std::vector<stbtt_packedchar> packed(slots);
    quads.assign(slots * kLevelCount, {});
    bool ok = true;
    for (int level = 0; level < kLevelCount && ok; ++level) {
        stbtt_pack_range range{};
        // The macro marks the size as an em size; a plain number would mean the height from ascent
        // to descent and disagree with emScale.
        range.font_size = STBTT_POINT_SIZE(kLevels[level].size);
        range.array_of_unicode_codepoints = asInt.data();
        range.num_chars = static_cast<int>(slots);
        range.chardata_for_range = packed.data();
        // Applies to ranges packed afterwards, so it has to be set before each level is packed.
        stbtt_PackSetOversampling(&pack, kLevels[level].oversampleX, kLevels[level].oversampleY);
        ok = stbtt_PackFontRanges(&pack, ttf.data(), 0, &range, 1) != 0;
        for (size_t s = 0; s < slots && ok; ++s) {
            // The pen restarts at zero for each glyph, which makes the corners offsets from the
            // pen rather than positions along a line.
            float x = 0, y = 0;
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(packed.data(), width, height, static_cast<int>(s), &x, &y, &q, 0);
            // A space still gets a padded cell in the atlas; it must not draw as a faint box.
            if (!stbtt_IsGlyphEmpty(&info, glyphIndex[s]))
                quads[level * slots + s] = {{q.x0, q.y0}, {q.x1, q.y1}, {q.s0, q.t0}, {q.s1, q.t1}};
        }
    }
    stbtt_PackEnd(&pack);
    atlasWidth = width;
    atlasHeight = height;
    return ok;
}

Font::Font(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
Font::~Font() = default;

RenderResult<std::shared_ptr<Font>> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return RenderError{"cannot open font " + path + ": " + std::strerror(errno)};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return RenderError{"cannot read font " + path};
    return FromBytes(std::move(bytes), path);
}

RenderResult<std::shared_ptr<Font>> Font::LoadDefault(Style style) {
    std::string file = style == Style::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::filesystem::path found = assets::Find("fonts/" + file);
    if (!found.empty()) return Load(found.string());
    std::filesystem::path system = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
    std::error_code ec;
    // With an error code passed in, a failed lookup counts as no file instead of throwing.
    if (std::filesystem::is_regular_file(system, ec)) return Load(system.string());
    return RenderError{"font " + file + " is neither in assets/fonts nor installed"};
}

RenderResult<std::shared_ptr<Font>> Font::FromBytes(std::vector<uint8_t> ttf, std::string name) {
    auto impl = std::make_unique<Impl>();
    impl->name = std::move(name);
    impl->ttf = std::move(ttf);
    // The library is given no length, so empty data is turned away before it reads any. Index 0
    // takes the first font of a collection.
    int offset = impl->ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->ttf.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->ttf.data(), offset))
        return RenderError{"font " + impl->name + " is not a TrueType font"};

    Impl& f = *impl;
    f.emScale = stbtt_ScaleForMappingEmToPixels(&f.info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
    f.ascent = ascent * f.emScale;
    // The library reports descent as negative below the baseline. With 2048 units per em, ascent
    // 1900, descent -480 and gap 0, the line height is 2380 / 2048 = 1.16.
    f.descent = -descent * f.emScale;
    f.lineHeight = (ascent - descent + gap) * f.emScale;

    // Needed before any character is added: a zero left in the table would pass for slot 0.
    f.latinSlot.fill(-1);
    // Appends to codepoints, glyphIndex and advance together, or to none of them, so one slot
    // number fits all three.
    auto add = [&](char32_t c) {
        int glyph = stbtt_FindGlyphIndex(&f.info, static_cast<int>(c));
        if (glyph == 0) return;  // the font lacks it; it will draw as '?'
        int slot = static_cast<int>(f.codepoints.size());
        f.codepoints.push_back(c);
        f.glyphIndex.push_back(glyph);
        int adv = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&f.info, glyph, &adv, &bearing);
        f.advance.push_back(adv * f.emScale);
        if (c < 256)
            f.latinSlot[c] = slot;
        else
            f.otherSlot[c] = slot;
    };
    for (char32_t c = 32; c < 127; ++c)
        add(c);
    // The gap from 127 to 159 holds control characters, which have no picture.
    for (char32_t c = 160; c < 256; ++c)
        add(c);
    for (char32_t c : kExtraCodepoints)
        add(c);
    f.fallbackSlot = f.Slot('?');
    if (f.fallbackSlot < 0) return RenderError{"font " + f.name + " has no '?' glyph"};

    // Grow the atlas until every level fits.
    int w = 512, h = 512;
    // Sides double in turn, width first: 512 x 512, 1024 x 512, 1024 x 1024. Each try bakes all
    // levels again.
    while (!f.Bake(w, h)) {
        if (w >= 4096) return RenderError{"font " + f.name + " does not fit a 4096 x 4096 atlas"};
        if (w == h)
            w *= 2;
        else
            h *= 2;
    }
    return std::make_shared<Font>(std::move(impl));
}

const std::string& Font::Name() const {
    return impl->name;
}
float Font::Ascent() const {
    return impl->ascent;
}
float Font::Descent() const {
    return impl->descent;
}
float Font::LineHeight() const {
    return impl->lineHeight;
}
bool Font::HasGlyph(char32_t c) const {
    return impl->Slot(c) >= 0;
}
float Font::Advance(char32_t c) const {
    return impl->advance[impl->SlotOrFallback(c)];
}

// Both sides go through the fallback, so a missing character is kerned as the '?' that is drawn
// for it.
float Font::Kerning(char32_t left, char32_t right) const {
    int a = impl->SlotOrFallback(left), b = impl->SlotOrFallback(right);
    return stbtt_GetGlyphKernAdvance(&impl->info, impl->glyphIndex[a], impl->glyphIndex[b]) * impl->emScale;
}

Font::GlyphQuad Font::Quad(char32_t c, float size) const {
    int level = 0;
    // Takes the first level of at least 90% of the wanted size, else the largest, so a slight
    // enlargement is accepted. Size 19 stays on 18 (scale 1.06), 30 goes to 36 (scale 0.83), and
    // 100 ends on 72 (scale 1.39).
    while (level + 1 < kLevelCount && kLevels[level].size < size * 0.9f)
        ++level;
    float scale = size / kLevels[level].size;
    GlyphQuad q = impl->quads[level * impl->codepoints.size() + impl->SlotOrFallback(c)];
    // Only the corners scale; the uvs are fractions of the atlas and hold at any size.
    q.p0 *= scale;
    q.p1 *= scale;
    return q;
}

int Font::AtlasWidth() const {
    return impl->atlasWidth;
}
int Font::AtlasHeight() const {
    return impl->atlasHeight;
}
std::span<const uint8_t> Font::AtlasPixels() const {
    return impl->atlas;
}
// Hands out the mutable member itself, so whoever uploads the atlas can store the texture in a
// const font.
std::shared_ptr<GpuTexture>& Font::AtlasTexture() const {
    return impl->atlasTexture;
}

}  // namespace engine
