// One stored preference: a 32-bit integer, a single-precision float or a text. The kind is
// part of the value, so an integer 1 and a text "1" are different entries.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

enum class PrefKind { Int, Float, Text };

using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& value) {
    return static_cast<PrefKind>(value.index());
}

const char* PrefKindName(PrefKind kind);  // "int", "float", "text"

}  // namespace engine
