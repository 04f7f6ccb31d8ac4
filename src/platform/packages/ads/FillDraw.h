// Whether a simulated network has an ad to give: a draw against its fill rate, from its own
// seeded sequence (started at the first draw, so a test may set the seed before).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class FillDraw {
public:
    bool Draw(float fillRate, uint32_t seed) {
        if (fillRate >= 1) return true;
        if (fillRate <= 0) return false;
        if (!seeded) {
            rng.seed(seed);
            seeded = true;
        }
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng) < fillRate;
    }

private:
    std::mt19937 rng;
    bool seeded = false;
};

}  // namespace engine
