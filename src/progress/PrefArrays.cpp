#include "progress/PrefArrays.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/StdCompat.h"
#include "platform/system/Digest.h"
#include "progress/Prefs.h"

namespace {

constexpr uint8_t kFloatTag = 0;
constexpr uint8_t kBoolTag = 2;
constexpr size_t kHeaderSize = 5;  // tag + count

void PutInt32(std::vector<uint8_t>& block, size_t at, uint32_t value) {
    // Little-endian whatever the machine, so a block moves between devices unchanged.
    for (int i = 0; i < 4; ++i)
        block[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

int32_t GetInt32(const std::vector<uint8_t>& block, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(block[at + i]) << (8 * i);
    return static_cast<int32_t>(value);
}

void Corrupt(std::string_view key) {
    engine::Debug::LogError("Corrupt preference file for " + std::string(key));
}

}  // namespace

bool PrefArrays::SetBool(std::string_view key, bool value) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return false;
    store->SetInt(key, value ? 1 : 0);
    return true;
}

bool PrefArrays::GetBool(std::string_view key, bool defaultValue) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return defaultValue;
    return store->GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool PrefArrays::SetBoolArray(std::string_view key, const std::vector<bool>& entries) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return false;
    const size_t n = entries.size();
    std::vector<uint8_t> block((n + 7) / 8 + kHeaderSize, 0);
    block[0] = kBoolTag;
    PutInt32(block, 1, static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i)
        if (entries[i]) block[kHeaderSize + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    store->SetString(key, engine::Base64Encode(block));
    return true;
}

std::vector<bool> PrefArrays::GetBoolArray(std::string_view key) {
    engine::PrefStore* store = Prefs::Store();
    if (!store || !store->HasKey(key)) return {};
    // A damaged entry is reported and read as empty; it stays as it is in the store, so
    // nothing is lost that a later fix could recover.
    const std::optional<std::vector<uint8_t>> decoded = engine::Base64Decode(store->GetString(key));
    if (!decoded || decoded->size() < kHeaderSize) {
        Corrupt(key);
        return {};
    }
    const std::vector<uint8_t>& block = *decoded;
    if (block[0] != kBoolTag) {
        engine::Debug::LogError(std::string(key) + " is not a boolean array");
        return {};
    }
    const int32_t n = GetInt32(block, 1);
    // A short last byte reads as false, but a count far past what the block holds (or past
    // any real array) is damage, not an array to allocate.
    const size_t packed = block.size() - kHeaderSize;
    if (n < 0 || n > kMaxBoolArrayCount || static_cast<size_t>(n) > packed * 8 + 7) {
        Corrupt(key);
        return {};
    }
    std::vector<bool> entries(static_cast<size_t>(n), false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = kHeaderSize + i / 8;
        entries[i] = at < block.size() && (block[at] >> (i % 8)) & 1u;
    }
    return entries;
}

std::vector<bool> PrefArrays::GetBoolArray(std::string_view key, bool defaultValue, int size) {
    engine::PrefStore* store = Prefs::Store();
    if (store && store->HasKey(key)) return GetBoolArray(key);
    return std::vector<bool>(static_cast<size_t>(size > 0 ? size : 0), defaultValue);
}

bool PrefArrays::SetColor(std::string_view key, const engine::Color& colour) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return false;
    // Kept as a float array of four (tag 0): devices already hold colours in that form.
    std::vector<uint8_t> block(1 + 4 * 4, 0);
    block[0] = kFloatTag;
    const float parts[4] = {colour.r, colour.g, colour.b, colour.a};
    for (int i = 0; i < 4; ++i)
        PutInt32(block, 1 + 4 * i, engine::BitCast<uint32_t>(parts[i]));
    store->SetString(key, engine::Base64Encode(block));
    return true;
}
