/*
 * Turns the picture and its tinted colour into one quad for the draw list, passing at most one of
 * the two texture kinds with it.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/UiDrawList.h"

namespace engine {

void RawImage::Emit(const Rect& rect, Color tint, UiEmit& emit) const {
    Color c = color * tint;
    UiQuad q;
    q.rect = emit.ToScreen(rect);
    q.color = {c.r, c.g, c.b, c.a};
    q.uvRect = {uvRect.x, uvRect.y, uvRect.width, uvRect.height};
    q.circular = circular;
    q.order = emit.order;
    if (renderTexture)
        emit.out.AddQuad(q, {nullptr, renderTexture});
    else
        emit.out.AddQuad(q, {texture, nullptr});
}

}  // namespace engine
