/*
 * Encode turns a recorded run into text, Decode reads it back and checks it, and At gives the pose
 * for a moment between samples. At relies on the samples being in time order, which Decode
 * enforces.
 */
#include "race/GhostTrack.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/engine/StdCompat.h"

namespace ghost {

std::string Encode(const std::vector<GhostSample>& samples) {
    std::string out;
    // One sample reads like "1.50 10.00 0.25 -3.00 90.0;". Rounding can make two times equal but
    // cannot reverse them, so Decode still accepts the order.
    for (const GhostSample& s : samples)
        out += fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} {:.1f};", s.time, s.position.x, s.position.y,
                           s.position.z, s.yaw);
    return out;
}

namespace {

// Takes one number off the front of text, after any spaces. The number is removed only on success,
// so the next call starts right behind it.
bool ReadFloat(std::string_view& text, float& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    double value = 0;  // read as a double: the browser's library reads no floats
    auto [ptr, ec] = engine::FromChars(text.data(), end, value);
    // The range is checked before narrowing, since a double such as 1e300 does not fit a float.
    if (ec != std::errc() || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(value);
    text.remove_prefix(static_cast<size_t>(ptr - text.data()));
    return true;
}

}  // namespace

// All or nothing: one bad sample rejects the whole text. The last sample needs its ';' too. Empty
// text is valid and gives an empty run.
std::optional<std::vector<GhostSample>> Decode(std::string_view text) {
    std::vector<GhostSample> out;
    while (!text.empty()) {
        GhostSample s;
        if (!ReadFloat(text, s.time) || !ReadFloat(text, s.position.x) || !ReadFloat(text, s.position.y) ||
            !ReadFloat(text, s.position.z) || !ReadFloat(text, s.yaw))
            return std::nullopt;
        if (text.empty() || text.front() != ';') return std::nullopt;
        text.remove_prefix(1);
        if (!out.empty() && s.time < out.back().time) return std::nullopt;
        if (out.size() >= kMaxSamples) return std::nullopt;
        out.push_back(s);
    }
    return out;
}

GhostSample At(const std::vector<GhostSample>& samples, float time) {
    if (samples.empty()) return {};
    // Finds the first sample later than `time`, so the one before it is at or before `time`.
    auto next = std::upper_bound(samples.begin(), samples.end(), time,
                                 [](float t, const GhostSample& s) { return t < s.time; });
    if (next == samples.begin()) return samples.front();
    if (next == samples.end()) return samples.back();
    const GhostSample& a = *(next - 1);
    const GhostSample& b = *next;
    const float span = b.time - a.time;
    // Between samples at 1.0 and 1.1, time 1.025 gives k = 0.25, a quarter of the way.
    const float k = span > 0 ? (time - a.time) / span : 1;
    GhostSample s;
    s.time = time;
    s.position = a.position + (b.position - a.position) * k;
    // The short way round, so a heading across 0/360 does not spin.
    const float turn = std::remainder(b.yaw - a.yaw, 360.0f);
    // From 350 to 10 the turn is 20, not -340, so halfway gives 360. The result is not wrapped
    // back below 360.
    s.yaw = a.yaw + turn * k;
    return s;
}

}  // namespace ghost
