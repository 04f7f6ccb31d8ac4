/*
 * Packs bool arrays and colours into byte blocks carried as Base64 text, and unpacks them again.
 * The first byte tags the kind, and each decoder checks length and tag before it reads any entry
 * or colour part. The two integer helpers fix the byte order for counts and float bits alike.
 */
#include "progress/PrefBlock.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/system/Digest.h"

namespace {

constexpr uint8_t kFloatTag = 0;
constexpr uint8_t kBoolTag = 2;
constexpr size_t kHeaderSize = 5;  // tag + count
constexpr size_t kColorSize = 1 + 4 * 4;

void PutInt32(std::vector<uint8_t>& block, size_t at, uint32_t value) {
    // Little-endian whatever the machine, so a block moves between devices unchanged.
    for (int i = 0; i < 4; ++i)
        block[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetUint32(const std::vector<uint8_t>& block, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(block[at + i]) << (8 * i);
    return value;
}

}  // namespace

std::string PrefBlock::EncodeBoolArray(const std::vector<bool>& entries) {
    const size_t n = entries.size();
    // Rounds up to whole bytes: 10 entries take (10 + 7) / 8 = 2 bytes plus the header, 7 in all,
    // with entry 9 in bit 1 of byte 6.
    std::vector<uint8_t> block((n + 7) / 8 + kHeaderSize, 0);
    block[0] = kBoolTag;
    PutInt32(block, 1, static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i)
        if (entries[i]) block[kHeaderSize + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    return engine::Base64Encode(block);
}

PrefBlock::BoolArray PrefBlock::DecodeBoolArray(std::string_view text) {
    const std::optional<std::vector<uint8_t>> decoded = engine::Base64Decode(text);
    if (!decoded || decoded->size() < kHeaderSize) return {{}, Problem::Damaged};
    const std::vector<uint8_t>& block = *decoded;
    if (block[0] != kBoolTag) return {{}, Problem::NotABoolArray};
    const auto n = static_cast<int32_t>(GetUint32(block, 1));
    const size_t packed = block.size() - kHeaderSize;
    // The sign is tested before the cast to size_t, which would make a negative count huge. The
    // slack of 7 lets a partly filled last byte be absent: with one packed byte a count of 15
    // passes and 16 is damage.
    if (n < 0 || n > kMaxBoolArrayCount || static_cast<size_t>(n) > packed * 8 + 7)
        return {{}, Problem::Damaged};
    BoolArray out;
    out.entries.assign(static_cast<size_t>(n), false);
    for (size_t i = 0; i < out.entries.size(); ++i) {
        const size_t at = kHeaderSize + i / 8;
        // The bounds test comes first, so entries of an absent last byte stay false instead of
        // reading past the block.
        out.entries[i] = at < block.size() && (block[at] >> (i % 8)) & 1u;
    }
    return out;
}

std::string PrefBlock::EncodeColor(const engine::Color& colour) {
    // Kept as a float array of four (tag 0): devices already hold colours in that form.
    std::vector<uint8_t> block(kColorSize, 0);
    block[0] = kFloatTag;
    const float parts[4] = {colour.r, colour.g, colour.b, colour.a};
    for (int i = 0; i < 4; ++i)
        PutInt32(block, 1 + 4 * i, std::bit_cast<uint32_t>(parts[i]));
    return engine::Base64Encode(block);
}

std::optional<engine::Color> PrefBlock::DecodeColor(std::string_view text) {
    const std::optional<std::vector<uint8_t>> decoded = engine::Base64Decode(text);
    if (!decoded || decoded->size() != kColorSize || (*decoded)[0] != kFloatTag) return std::nullopt;
    float parts[4];
    for (int i = 0; i < 4; ++i) {
        parts[i] = std::bit_cast<float>(GetUint32(*decoded, 1 + 4 * i));
        // Rejects NaN and infinity; finite values outside 0 to 1 pass unchanged.
        if (!std::isfinite(parts[i])) return std::nullopt;
    }
    return engine::Color(parts[0], parts[1], parts[2], parts[3]);
}
