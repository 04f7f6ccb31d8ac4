// Bools, bool arrays and colours on top of the store's integers and texts. The stored forms
// are what a device keeps between versions of the game, so they never change:
//   bool        integer 1 or 0
//   bool array  Base64 of: tag 2, count (int32 little-endian), entries packed 8 to a byte,
//               entry i in bit i % 8 of byte 5 + i / 8, spare high bits 0
//   colour      Base64 of: tag 0, then red, green, blue, alpha as little-endian floats
// Without a store every write answers false and every read its default.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "progress/PrefBlock.h"

class PrefArrays {
public:
    static bool SetBool(std::string_view key, bool value);
    // True only for a stored 1; the default when the key is missing.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static bool SetBoolArray(std::string_view key, const std::vector<bool>& entries);
    // The stored entries; empty when missing, and empty with an error logged when the stored
    // text is not a bool array.
    static std::vector<bool> GetBoolArray(std::string_view key);
    // A stored array comes back as stored, whatever its length; only a missing key gives
    // `size` entries of `defaultValue`.
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int size);

    static bool SetColor(std::string_view key, const engine::Color& colour);

    static constexpr int kMaxBoolArrayCount = PrefBlock::kMaxBoolArrayCount;
};
