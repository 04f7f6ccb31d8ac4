// The recorded run of a course's best time: the car's place and heading every tenth of a
// second, kept in the store as text ("t x y z yaw;" per sample). Text that does not read as
// a run gives no ghost rather than a car that jumps about.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

struct GhostSample {
    float time = 0;  // seconds since the start
    engine::Vector3 position;
    float yaw = 0;  // degrees
};

namespace ghost {

inline constexpr size_t kMaxSamples = 20000;  // over half an hour at ten a second

std::string Encode(const std::vector<GhostSample>& samples);
// Nothing when the text is not a run: a bad number, times going back, too many samples.
std::optional<std::vector<GhostSample>> Decode(std::string_view text);
// The pose at `time`, between the samples around it; the ends hold.
GhostSample At(const std::vector<GhostSample>& samples, float time);

}  // namespace ghost
