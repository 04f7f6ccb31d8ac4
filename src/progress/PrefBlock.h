// The packed blocks behind the stored bool arrays and colours, as pure functions of the
// stored text (PrefArrays puts them in the store and logs what a damaged one means):
//   bool array  Base64 of: tag 2, count (int32 little-endian), entries packed 8 to a byte,
//               entry i in bit i % 8 of byte 5 + i / 8, spare high bits 0
//   colour      Base64 of: tag 0, then red, green, blue, alpha as little-endian floats
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

class PrefBlock {
public:
    // No array the game keeps comes near this; a count past it is a damaged block.
    static constexpr int kMaxBoolArrayCount = 1 << 20;

    enum class Problem {
        None,
        Damaged,        // not Base64, too short, or a count the block cannot hold
        NotABoolArray,  // a good block of another kind (a colour, say)
    };
    struct BoolArray {
        std::vector<bool> entries;  // empty unless problem is None
        Problem problem = Problem::None;
    };

    static std::string EncodeBoolArray(const std::vector<bool>& entries);
    // A short last byte reads as false; a count far past what the block holds is damage.
    static BoolArray DecodeBoolArray(std::string_view text);

    static std::string EncodeColor(const engine::Color& colour);
    // Nothing for a block that is not exactly a colour, or holds a part that is no number.
    static std::optional<engine::Color> DecodeColor(std::string_view text);
};
