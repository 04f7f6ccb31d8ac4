/*
 * Creates, refreshes and frees 2D textures in two formats, four-channel colour and single-channel.
 * Create and CreateTarget set up storage and sampling, Update rewrites the pixels in place, and
 * MakeTiled turns a clamped texture into a repeating one with mipmaps. Pixel data goes through
 * Upload, which flips RGBA rows on the way. The methods leave no texture bound on GL_TEXTURE_2D
 * once they have touched GL.
 */
#include "platform/render/GpuTexture.h"

#include <algorithm>
#include <vector>

#include "platform/render/GlApi.h"

namespace engine {
namespace {

size_t BytesPerPixel(GpuTexture::Format f) {
    return f == GpuTexture::Format::Rgba8 ? 4 : 1;
}

// Images arrive top row first. RGBA images are stored bottom row first, as GL and the mesh
// uvs (v = 0 at the bottom) expect; the glyph atlas stays as baked, its uvs run down.
std::vector<uint8_t> BottomRowFirst(std::span<const uint8_t> pixels, int width, int height) {
    std::vector<uint8_t> flipped(pixels.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(height - 1 - y) * row, row, flipped.data() + y * row);
    return flipped;
}

// Works on whatever texture is bound, so callers bind first. `replace` writes into existing
// storage of the same size; otherwise storage is allocated, with undefined contents when `pixels`
// is empty.
void Upload(GpuTexture::Format format, int width, int height, std::span<const uint8_t> pixels, bool replace) {
    // GL's default of 4 expects padded rows: a single-channel image 5 pixels wide has 5-byte rows,
    // but GL would step 8 bytes between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Declared out here because `data` may point into it until the GL call has copied the pixels.
    std::vector<uint8_t> flipped;
    const void* data = pixels.empty() ? nullptr : pixels.data();
    if (format == GpuTexture::Format::Rgba8 && data) {
        flipped = BottomRowFirst(pixels, width, height);
        data = flipped.data();
    }
    GLenum layout = format == GpuTexture::Format::Rgba8 ? GL_RGBA : GL_RED;
    if (replace)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout, GL_UNSIGNED_BYTE, data);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, format == GpuTexture::Format::Rgba8 ? GL_RGBA8 : GL_R8, width, height,
                     0, layout, GL_UNSIGNED_BYTE, data);
}

}  // namespace

std::shared_ptr<GpuTexture> GpuTexture::Create(int width, int height, Format format,
                                               std::span<const uint8_t> pixels, bool smooth,
                                               GpuContextRef context) {
    if (width <= 0 || height <= 0) return nullptr;
    // A 16x8 RGBA image must bring exactly 512 bytes; GL is given no length and would read past
    // the end of a shorter span.
    if (pixels.size() != static_cast<size_t>(width) * height * BytesPerPixel(format)) return nullptr;
    auto t = std::make_shared<GpuTexture>(Key{});
    t->width = width;
    t->height = height;
    t->format = format;
    t->bottomUp = format == Format::Rgba8;
    t->smoothTexels = smooth;
    t->context = std::move(context);
    glGenTextures(1, &t->name);
    glBindTexture(GL_TEXTURE_2D, t->name);
    Upload(format, width, height, pixels, false);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter wants mipmaps, and a texture without them would count as
    // incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}

// Allocates storage without pixels, to be filled by drawing. GL renders bottom row first, hence
// `bottomUp`.
std::shared_ptr<GpuTexture> GpuTexture::CreateTarget(int width, int height, GpuContextRef context) {
    if (width <= 0 || height <= 0) return nullptr;
    auto t = std::make_shared<GpuTexture>(Key{});
    t->width = width;
    t->height = height;
    t->bottomUp = true;
    t->context = std::move(context);
    glGenTextures(1, &t->name);
    glBindTexture(GL_TEXTURE_2D, t->name);
    Upload(Format::Rgba8, width, height, {}, false);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}

// The size is fixed at creation, so pixels for any other size are refused and the texture keeps
// its picture.
bool GpuTexture::Update(std::span<const uint8_t> pixels) {
    if (pixels.size() != static_cast<size_t>(width) * height * BytesPerPixel(format)) return false;
    if (context.expired()) return false;
    glBindTexture(GL_TEXTURE_2D, name);
    Upload(format, width, height, pixels, true);
    // Smaller levels are not derived by themselves; without this, distant surfaces would go on
    // showing the old picture.
    if (tiled) glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void GpuTexture::MakeTiled(bool smooth) {
    if (context.expired() || (tiled && tiledSmooth == smooth)) return;
    glBindTexture(GL_TEXTURE_2D, name);
    // Mipmaps and wrapping are set up once; a later change of `smooth` touches just the filters
    // below.
    if (!tiled) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    tiled = true;
    tiledSmooth = smooth;
    // Texels smaller than a pixel take the nearest one of the level that fits: the level
    // already averages them, and the rasteriser then reads one texel, not four, over most
    // of the ground. Texels larger than a pixel, near the camera, blend when smooth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    // Blending needs both the caller's setting and the texture's own, so one created without
    // smoothing keeps its hard texels under any preset.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth && smoothTexels ? GL_LINEAR : GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GpuTexture::~GpuTexture() {
    if (!context.expired()) glDeleteTextures(1, &name);
}

}  // namespace engine
