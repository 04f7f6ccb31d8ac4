// Small generators for the sounds the game makes itself. Deterministic: the same name gives
// the same samples on every run.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class ClipSynth {
public:
    static constexpr int kRate = 22050;  // samples per second of every generated sound

    // "engine" (a 1 s loop of a low hum), "coin", "click", "horn", "shot", "ambient" (a 4 s
    // loop of wind), "beep"; nothing for an unknown name.
    static std::optional<std::vector<int16_t>> Make(std::string_view name);
    static const std::vector<std::string_view>& Names();
};

}  // namespace engine
