// A frame read back from the GPU, and writing it as a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/RenderResult.h"

namespace engine {

struct PixelImage {
    int width = 0;              // pixels
    int height = 0;             // pixels
    std::vector<uint8_t> rgba;  // 4 bytes per pixel, top row first

    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes `image` to `path` as an RGBA PNG; fails on an empty image or an unwritable path.
RenderStatus SavePng(const PixelImage& image, const std::string& path);

}  // namespace engine
