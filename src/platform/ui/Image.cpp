#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"
#include "platform/render/UiDrawList.h"

namespace engine {

void Image::Emit(const Rect& rect, Color tint, UiEmit& emit) const {
    Color c = color * tint;
    UiQuad q;
    q.rect = emit.ToScreen(rect);
    q.color = {c.r, c.g, c.b, c.a};
    q.fillAmount = type == ImageType::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    q.order = emit.order;
    emit.out.AddQuad(q, {sprite, nullptr});
}

}  // namespace engine
