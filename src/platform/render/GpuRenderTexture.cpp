/*
 * Builds a framebuffer from a colour texture and a depth renderbuffer of the same size. Create
 * checks that GL accepts the pair and returns an error if not. The colour lives in a GpuTexture of
 * its own, so the UI can sample it like any other.
 */
#include "platform/render/GpuRenderTexture.h"

#include <string>

#include "platform/render/GlApi.h"

namespace engine {

RenderResult<std::shared_ptr<GpuRenderTexture>> GpuRenderTexture::Create(int width, int height,
                                                                         GpuContextRef context) {
    if (width <= 0 || height <= 0)
        return RenderError{"render texture size " + std::to_string(width) + "x" + std::to_string(height) +
                           " is not positive"};
    auto rt = std::make_shared<GpuRenderTexture>(Key{});
    rt->context = context;
    rt->color = GpuTexture::CreateTarget(width, height, context);

    // Remembered and put back below, so making a target in mid-frame does not redirect the
    // caller's drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &rt->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, rt->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &rt->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->color->GlName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rt->depth);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // `rt` already holds the context and both GL names, so its destructor cleans up on this path.
    if (status != GL_FRAMEBUFFER_COMPLETE)
        return RenderError{"render texture framebuffer incomplete (status " + std::to_string(status) + ")"};
    return rt;
}

// The colour texture is not deleted here; its own GpuTexture does that when the last handle goes.
GpuRenderTexture::~GpuRenderTexture() {
    if (context.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
}

}  // namespace engine
