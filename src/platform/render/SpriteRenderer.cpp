/*
 * Enabling adds the sprite to the render service; disabling removes it.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderService.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    RenderService::Require().Add(*this);
}

void SpriteRenderer::OnDisable() {
    // Disabling without a current service does nothing.
    if (RenderService* r = RenderService::Current()) r->Remove(*this);
}

}  // namespace engine
