// The engine's one seedable random source. A fixed seed gives the same sequence on every
// machine (the generator and the range mapping are our own, not the library's).
#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    float Value();                                  // 0..1 inclusive
    int Range(int minInclusive, int maxExclusive);  // min when max <= min
    float Range(float minInclusive, float maxInclusive);
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

private:
    uint64_t s[4] = {};
};

}  // namespace engine
