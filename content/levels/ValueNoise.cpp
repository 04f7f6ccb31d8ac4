/*
 * Blends the four lattice values around a point, then sums shifted, ever finer copies of that. The
 * constructor draws the lattice first and the offsets after it, and swapping them would change the
 * relief a seed gives.
 */
#include "content/levels/ValueNoise.h"

#include <cmath>

#include "platform/math/RandomSource.h"

namespace content {

namespace {
// The slope is zero at 0 and 1, so neighbouring cells meet without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
}  // namespace

ValueNoise::ValueNoise(engine::RandomSource& random) {
    values.resize(kPeriod * kPeriod);
    for (float& v : values)
        v = random.Range(-1.0f, 1.0f);
    offsetX = random.Range(0.0f, float(kPeriod));
    offsetY = random.Range(0.0f, float(kPeriod));
}

float ValueNoise::At(float x, float y) const {
    x += offsetX;
    y += offsetY;
    // Floor keeps the fraction in range below zero: -0.25 gives cell -1 and 0.75.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float u = Fade(x - fx), v = Fade(y - fy);
    float a = Lattice(ix, iy), b = Lattice(ix + 1, iy), c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
    return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

float ValueNoise::Fractal(float x, float z, float scale, int octaves, float persistence) const {
    float sum = 0, weight = 1, total = 0, frequency = 1 / scale;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so their lattice points do not line up.
        sum += weight * At(x * frequency + 17.3f * i, z * frequency - 9.1f * i);
        total += weight;
        weight *= persistence;
        frequency *= 2;
    }
    // Four octaves at persistence 0.5 weigh 1.875 together.
    return sum / total;
}

}  // namespace content
