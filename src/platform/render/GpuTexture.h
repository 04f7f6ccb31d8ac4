// A 2D texture on the GPU: an uploaded RGBA image, a font atlas (one coverage channel), or
// the colour of a render texture. Freed when the last shared handle goes. RGBA images are
// given top row first and shown upright both on meshes (v = 0 at the bottom) and in the UI.
#pragma once

#include <cstdint>
#include <span>

#include "platform/render/GpuContext.h"

namespace engine {

class GpuTexture {
public:
    enum class Format { Rgba8, Alpha8 };

    // Uploads `pixels` (top row first, 4 or 1 bytes per pixel by format); null when the size is
    // not positive or the pixels do not fill it. `smooth` picks bilinear over nearest filtering.
    static std::shared_ptr<GpuTexture> Create(int width, int height, Format format,
                                              std::span<const uint8_t> pixels, bool smooth,
                                              GpuContextRef context);
    // An empty RGBA texture drawn into as a render target; its rows run bottom first.
    static std::shared_ptr<GpuTexture> CreateTarget(int width, int height, GpuContextRef context);

    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    // Replaces the whole image (same size and format, top row first); false when the pixels
    // do not fit.
    bool Update(std::span<const uint8_t> pixels);
    // Repeats past the edges and keeps smaller copies for the distance (RGBA images). Smooth
    // blends neighbouring texels; off, each pixel takes the nearest texel of the nearest copy.
    // Called again, it only changes the filtering.
    void MakeTiled(bool smooth = true);

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    bool BottomUp() const { return bottomUp; }  // rows stored bottom first (all but the glyph atlas)
    unsigned GlName() const { return name; }
    bool Alive() const { return !context.expired(); }  // false once its renderer is gone

private:
    struct Key {};  // only the factories can name it

public:
    explicit GpuTexture(Key) {}

private:
    int width = 0, height = 0;
    Format format = Format::Rgba8;
    bool bottomUp = false;
    bool smoothTexels = true;  // as uploaded
    bool tiled = false;
    bool tiledSmooth = true;
    unsigned name = 0;
    GpuContextRef context;
};

}  // namespace engine
