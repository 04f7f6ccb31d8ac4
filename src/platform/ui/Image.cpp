#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::Emit(const Rect& rect, Color tint, UiEmit& emit) const {
    Color c = color * tint;
    UiQuad q;
    q.rect = emit.ToScreen(rect);
    q.color = {c.r, c.g, c.b, c.a};
    q.fillAmount = type == ImageType::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    q.order = emit.order;
    // A turned image (a gauge's needle) turns about its pivot; positive z is anticlockwise.
    if (const float z = transform().localEulerAngles().z; z != 0) {
        q.rotation = -z;
        if (const auto* rt = GetComponent<RectTransform>()) q.pivot = {rt->pivot.x, 1 - rt->pivot.y};
    }
    emit.out.AddQuad(q, {sprite, nullptr});
}

}  // namespace engine
