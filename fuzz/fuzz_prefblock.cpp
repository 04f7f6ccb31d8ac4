// The stored bool arrays and colours: any text gives entries or a named problem, never a
// crash or a huge allocation; what decodes encodes back to the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "progress/PrefBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PrefBlock::BoolArray array = PrefBlock::DecodeBoolArray(text);
    if (array.problem == PrefBlock::Problem::None) {
        FUZZ_CHECK(array.entries.size() <= static_cast<size_t>(PrefBlock::kMaxBoolArrayCount));
        const PrefBlock::BoolArray again =
            PrefBlock::DecodeBoolArray(PrefBlock::EncodeBoolArray(array.entries));
        FUZZ_CHECK(again.problem == PrefBlock::Problem::None && again.entries == array.entries);
    } else {
        FUZZ_CHECK(array.entries.empty());
    }
    // Finite parts keep their bits exactly, so a colour's block is its only form.
    if (const auto colour = PrefBlock::DecodeColor(text)) FUZZ_CHECK(PrefBlock::EncodeColor(*colour) == text);
    return 0;
}
