#include "content/levels/GroundDetail.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace content {
namespace {

constexpr int kSize = 256;  // texels a side

uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Smooth value noise on a lattice of `period` cells across the picture, wrapping at its edges.
float Noise(int x, int y, int period, uint32_t seed) {
    float cell = static_cast<float>(kSize) / period;
    float fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int cx, int cy) { return (Hash(cx % period, cy % period, seed) & 0xffff) / 65535.0f; };
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

}  // namespace

std::shared_ptr<engine::Texture> GroundDetailTexture() {
    std::vector<uint8_t> rgba(size_t(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Blotches a metre or two across, then a finer mottle, then grain and specks.
            float v = 0.84f + 0.10f * (Noise(x, y, 4, 1) - 0.5f) + 0.10f * (Noise(x, y, 16, 2) - 0.5f) +
                      0.10f * (Noise(x, y, 64, 3) - 0.5f);
            uint32_t h = Hash(x, y, 4);
            if ((h & 63) == 0) v -= 0.22f;          // a dark speck: a pebble, a root, a shadow
            if (((h >> 6) & 127) == 0) v += 0.14f;  // a bright one
            v += ((h >> 13) & 255) / 255.0f * 0.08f - 0.04f;
            auto c = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
            // A touch warmer in the dark and cooler in the light, as soil and dry stalks are.
            size_t i = (size_t(y) * kSize + size_t(x)) * 4;
            rgba[i] = static_cast<uint8_t>(std::min(255, c + 3));
            rgba[i + 1] = c;
            rgba[i + 2] = static_cast<uint8_t>(std::max(0, c - 4));
            rgba[i + 3] = 255;
        }
    }
    auto t = engine::Texture::Create(kSize, kSize, std::move(rgba));
    t->SetTiled(true);
    return t;
}

}  // namespace content
