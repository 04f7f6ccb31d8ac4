/*
 * Checks text measuring and layout against the default font without fixing glyph sizes: expected
 * values are built from the font's own metrics or from MeasureText, so the tests hold for whatever
 * widths the font has. The fixture loads one font for the whole suite and shares it through a
 * static pointer, and its helpers turn a laid line back into text or give a string's width. A
 * separate test covers fonts that fail to load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = Font::LoadDefault();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        font = loaded.Value();
    }
    // Releases the font when the suite ends instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { font.reset(); }

    // A line holds byte offsets into the text it was laid out from, so the text passed here must
    // be that same string.
    static std::string LineText(std::string_view text, const TextLine& line) {
        return std::string(text.substr(line.firstByte, line.byteCount));
    }
    static float Width(std::string_view text, float size = 20) { return MeasureText(*font, text, size).x; }

    static std::shared_ptr<Font> font;
};
std::shared_ptr<Font> TextLayoutTest::font;

TEST_F(TextLayoutTest, WidthGrowsWithTextAndScalesWithSize) {
    EXPECT_GT(Width("A"), 0);
    EXPECT_LT(Width("A"), Width("AB"));
    EXPECT_LT(Width("AB"), Width("ABC"));
    EXPECT_LT(Width("iii"), Width("WWW"));  // proportional, not fixed-width
    EXPECT_NEAR(Width("Ridgeback", 40), 2 * Width("Ridgeback", 20), 1e-3f);
    EXPECT_EQ(Width("trail  "), Width("trail"));  // trailing spaces take no room
    EXPECT_EQ(MeasureText(*font, "", 20), glm::vec2(0));

    glm::vec2 two = MeasureText(*font, "short\nmuch longer line", 20);
    EXPECT_FLOAT_EQ(two.x, Width("much longer line"));
    EXPECT_FLOAT_EQ(two.y, 2 * font->LineHeight() * 20);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToFitTheWidth) {
    std::string_view text = "Hunt the deer before sunset";
    // The box is one unit wider than the first three words, so "before" cannot fit on the first
    // line. The space at the break belongs to neither line.
    float box = Width("Hunt the deer") + 1;
    TextLayout l = LayoutText(*font, text, 20, {box, 200});
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(LineText(text, l.lines[0]), "Hunt the deer");
    EXPECT_EQ(LineText(text, l.lines[1]), "before sunset");
    EXPECT_FLOAT_EQ(l.lines[0].width, Width("Hunt the deer"));
    // Baselines step by a whole number of pixels, while the total height checked below stays
    // unrounded.
    EXPECT_FLOAT_EQ(l.lines[1].baseline - l.lines[0].baseline, std::round(font->LineHeight() * 20));
    for (const TextLine& line : l.lines)
        EXPECT_LE(line.width, box);
    EXPECT_FLOAT_EQ(l.size.y, 2 * font->LineHeight() * 20);

    // Without wrapping the same text stays on one line and overflows.
    TextLayout one =
        LayoutText(*font, text, 20, {box, 200}, HorizontalAlign::Left, VerticalAlign::Upper, false);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_GT(one.lines[0].width, box);
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxBreaksInsideIt) {
    std::string_view text = "Ridgeback";
    // Room for four letters and half a unit more, so the nine-letter word has to break although it
    // holds no space.
    float box = Width("Ridg") + 0.5f;
    TextLayout l = LayoutText(*font, text, 20, {box, 100});
    ASSERT_GE(l.lines.size(), 2u);
    std::string joined;
    for (const TextLine& line : l.lines) {
        EXPECT_LE(line.width, box);
        // An empty line would mean that the layout had made no progress through the word.
        EXPECT_GT(line.byteCount, 0u);
        joined += LineText(text, line);
    }
    // Joining the pieces gives back the whole word, so no byte is lost, doubled or replaced by a
    // hyphen at a break.
    EXPECT_EQ(joined, text);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const glm::vec2 box(300, 100);
    float w = Width("Garage");
    float h = font->LineHeight() * 20;
    float ascent = font->Ascent() * 20;
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        // Where the line's left end and its top edge should be; the baseline then lies one ascent
        // below that top.
        float x, top;
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Upper, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, (box.x - w) / 2, (box.y - h) / 2},
        {HorizontalAlign::Right, VerticalAlign::Lower, box.x - w, box.y - h},
    };
    for (const Case& c : cases) {
        TextLayout l = LayoutText(*font, "Garage", 20, box, c.horizontal, c.vertical);
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_NEAR(l.lines[0].x, c.x, 0.5f);  // lines sit on whole pixels
        EXPECT_NEAR(l.lines[0].baseline, c.top + ascent, 0.5f);
        // The glyphs sit on the line: the first starts near its left end, all within its width.
        ASSERT_EQ(l.glyphs.size(), 6u);
        EXPECT_NEAR(l.glyphs.front().p0.x, l.lines[0].x, 3);
        // The last glyph's quad may reach a little past the measured width, hence the slack of 2.
        EXPECT_LE(l.glyphs.back().p1.x, l.lines[0].x + w + 2);
        for (const LaidGlyph& g : l.glyphs) {
            EXPECT_LT(g.p0.y, l.lines[0].baseline + 1);
            // A glyph must cover some width of the texture, or its quad would show nothing.
            EXPECT_GT(g.uv1.x, g.uv0.x);
        }
    }
}

TEST_F(TextLayoutTest, ReadsUtf8AndDrawsMissingGlyphsAsQuestionMarks) {
    EXPECT_TRUE(font->HasGlyph(U'é'));
    EXPECT_TRUE(font->HasGlyph(U'€'));
    // The two bytes c3 a9 are one character in UTF-8, so the width grows by a single advance plus
    // the kerning between f and that character.
    EXPECT_NEAR(Width("caf\xc3\xa9"), Width("caf") + font->Kerning('f', U'é') * 20 + font->Advance(U'é') * 20,
                1e-3f);
    // Three bytes make up this one character, and it takes the width of one question mark, not
    // three.
    EXPECT_FLOAT_EQ(Width("\xe4\xb8\xad"), Width("?"));                    // a CJK glyph the font lacks
    EXPECT_FLOAT_EQ(Width("\xff"), Width("?"));                            // a broken byte
    EXPECT_EQ(LayoutText(*font, "a b", 20, {100, 20}).glyphs.size(), 2u);  // spaces have no quad
}

TEST(FontLoadTest, ReportsUnreadableFonts) {
    auto missing = Font::Load("/nonexistent/Font.ttf");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("/nonexistent/Font.ttf"), std::string::npos);
    // Eight bytes that form no font; the name passed along is what lets the error say which font
    // failed.
    auto garbage = Font::FromBytes({1, 2, 3, 4, 5, 6, 7, 8}, "junk.ttf");
    ASSERT_FALSE(garbage.Ok());
    EXPECT_NE(garbage.Error().find("junk.ttf"), std::string::npos);
}

}  // namespace
