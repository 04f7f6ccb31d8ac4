// A stored colour reads back bit for bit; a block that is not exactly a colour reads as none.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/system/Digest.h"
#include "progress/PrefBlock.h"

namespace {

// Builds a block with a free choice of tag and number of parts, so that it can also make blocks
// the encoder would not. Each float's bits go in lowest byte first: 1 is 3F800000 and becomes 00
// 00 80 3F.
std::vector<uint8_t> ColourBytes(uint8_t tag, std::vector<float> parts) {
    std::vector<uint8_t> block{tag};
    for (float p : parts)
        for (int i = 0; i < 4; ++i)
            block.push_back(static_cast<uint8_t>(std::bit_cast<uint32_t>(p) >> (8 * i)));
    return block;
}

TEST(PrefBlockTest, AColourReadsBackAsStoredAndAnythingElseReadsAsNone) {
    const engine::Color paint(0.9f, 0.1f, 0.25f, 1);
    EXPECT_EQ(PrefBlock::DecodeColor(PrefBlock::EncodeColor(paint)), paint);
    struct Row {
        const char* what;
        std::vector<uint8_t> block;
    } rows[] = {
        {"a bool array", ColourBytes(2, {0.9f, 0.1f, 0.25f, 1})},
        {"three parts", ColourBytes(0, {0.9f, 0.1f, 0.25f})},
        {"five parts", ColourBytes(0, {0.9f, 0.1f, 0.25f, 1, 1})},
        {"a part that is no number", ColourBytes(0, {NAN, 0.1f, 0.25f, 1})},
        {"an infinite part", ColourBytes(0, {0.9f, INFINITY, 0.25f, 1})},
    };
    // Each row departs from a valid colour in one respect: its tag, its length, or a single part
    // that is not finite. The blocks are all proper Base64, so the refusal must come from their
    // content; text that does not decode at all is tried after the loop.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(PrefBlock::DecodeColor(engine::Base64Encode(r.block)).has_value());
    }
    EXPECT_FALSE(PrefBlock::DecodeColor("not base64!").has_value());
}

}  // namespace
