// Base64 as the saves use it: only the canonical form decodes, so whatever decodes encodes
// back to exactly the same text, and any bytes survive a round trip.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/system/Digest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto decoded = engine::Base64Decode(text)) FUZZ_CHECK(engine::Base64Encode(*decoded) == text);
    const std::string encoded = engine::Base64Encode(std::span<const uint8_t>(data, size));
    const auto back = engine::Base64Decode(encoded);
    FUZZ_CHECK(back && back->size() == size && std::equal(back->begin(), back->end(), data));
    return 0;
}
