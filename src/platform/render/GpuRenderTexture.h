// An off-screen target with colour and depth, such as the minimap camera's. A view draws into
// it; its colour is then an ordinary texture for the UI.
#pragma once

#include "platform/render/GpuTexture.h"
#include "platform/render/RenderResult.h"

namespace engine {

class GpuRenderTexture {
public:
    static RenderResult<std::shared_ptr<GpuRenderTexture>> Create(int width, int height,
                                                                  GpuContextRef context);

    GpuRenderTexture(const GpuRenderTexture&) = delete;
    GpuRenderTexture& operator=(const GpuRenderTexture&) = delete;
    ~GpuRenderTexture();

    int Width() const { return color->Width(); }
    int Height() const { return color->Height(); }
    const GpuTexture& Color() const { return *color; }  // what a UI quad shows
    unsigned Framebuffer() const { return framebuffer; }

private:
    struct Key {};  // only Create can name it

public:
    explicit GpuRenderTexture(Key) {}

private:
    std::shared_ptr<GpuTexture> color;
    unsigned framebuffer = 0, depth = 0;
    GpuContextRef context;
};

}  // namespace engine
