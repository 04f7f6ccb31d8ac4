// Smooth random relief: a lattice of values drawn from the engine's seeded random, blended
// with a quintic curve, and summed over octaves. Two worlds built from the same seed get the
// same hills.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class RandomSource;
}

namespace content {

class ValueNoise {
public:
    // Draws the lattice now, so the order of draws from `random` is fixed by the caller.
    explicit ValueNoise(engine::RandomSource& random);

    // -1..1 at a point measured in lattice cells; repeats every kPeriod cells.
    float At(float x, float y) const;
    // Octaves of halving size and weight, normalised back to about -1..1. `scale` is the size
    // of the largest feature in world units.
    float Fractal(float x, float z, float scale, int octaves = 4, float persistence = 0.5f) const;

private:
    static constexpr int kPeriod = 64;
    float Lattice(int x, int y) const {
        return values[static_cast<std::size_t>((y & (kPeriod - 1)) * kPeriod + (x & (kPeriod - 1)))];
    }

    std::vector<float> values;       // kPeriod x kPeriod, -1..1
    float offsetX = 0, offsetY = 0;  // so the origin is not always a lattice point
};

}  // namespace content
