// A score or time given as a float, as the whole number a leaderboard keeps: truncated toward
// zero and held at the 64-bit limits (a cast of a float beyond them is undefined). A value
// that is not a number has no whole form: nothing is reported for it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

inline std::optional<int64_t> WholeScore(float value) {
    if (std::isnan(value)) return std::nullopt;
    constexpr float kLimit = 9223372036854775808.0f;  // 2^63, exact in a float
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}
