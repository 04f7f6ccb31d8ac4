/*
 * Expands one seed into four state words and derives integers, floats and unit-sphere points from
 * NextU64. Draws share that state, so adding, removing or reordering calls changes the values that
 * follow. The sphere functions redraw rejected points and so use a varying number of draws.
 */
#include "platform/math/RandomSource.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t v, int k) {
    return (v << k) | (v >> (64 - k));
}
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    // SplitMix gives different results for different x, so at most one word can be zero. An
    // all-zero state would make NextU64 return 0 forever.
    uint64_t x = seed;
    for (auto& word : s)
        word = SplitMix(x);
}

// xoshiro256**
uint64_t RandomSource::NextU64() {
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw reach 1.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the span of two ints can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU64() % span));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector3 RandomSource::insideUnitSphere() {
    for (;;) {
        // Braces fix the order of the draws as x, y, z; function arguments in parentheses would
        // leave it to the compiler.
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1) return v;
    }
}

Vector3 RandomSource::onUnitSphere() {
    for (;;) {
        Vector3 v = insideUnitSphere();
        if (v.sqrMagnitude() > 1e-4f) return v.normalized();
    }
}

}  // namespace engine
