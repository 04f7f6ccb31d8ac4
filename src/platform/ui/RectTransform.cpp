/*
 * Turns anchors, pivot and offsets into screen rectangles. ComputeRect does the arithmetic for one
 * element inside a known parent; ScreenRect reaches it by climbing to the nearest canvas and then
 * applying each level on the way back down. It reads the current transforms and leaves laidOut
 * alone.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

Vector2 PlanarScale(const Transform& t) {
    Vector3 s = t.localScale();
    return {s.x, s.y};
}

// The rectangle and the scale its children lay out with, for an object inside a canvas.
Rect RectOf(const GameObject& o, float& scale) {
    if (const Canvas* c = o.GetComponent<Canvas>()) {
        scale = c->scaleFactor();
        return c->ScreenRect();
    }
    const Transform* parent = o.transform().parent();
    if (!parent) {
        scale = 1;
        return Canvas::ScreenRect();
    }
    Rect outer = RectOf(parent->gameObject(), scale);
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (!rt) return outer;
    Vector2 local = PlanarScale(o.transform());
    Rect r = rt->ComputeRect(outer, scale, local);
    // Children get one uniform scale, the mean of both axes: local scale {2, 1} multiplies theirs
    // by 1.5. UiSystem::LayOut uses the same formula, and the two must agree.
    scale *= (local.x + local.y) * 0.5f;
    return r;
}

}  // namespace

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

// For Place({0, 1}, {20, -20}, {200, 60}) in a 1920 x 1080 parent at scale 1.5, both anchors fall
// on (0, 1080), the size is 300 x 90, the pivot lands on (30, 1050) and the result is {30, 960,
// 300, 90}.
Rect RectTransform::ComputeRect(const Rect& parent, float scale, Vector2 localScale) const {
    Vector2 origin{parent.x, parent.y};
    Vector2 extent{parent.width, parent.height};
    Vector2 lo = origin + Mul(anchorMin, extent);
    Vector2 hi = origin + Mul(anchorMax, extent);
    Vector2 size = (hi - lo) + sizeDelta * scale;
    Vector2 at = lo + Mul(hi - lo, pivot) + anchoredPosition * scale;
    size = Mul(size, localScale);
    Vector2 min = at - Mul(pivot, size);
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const {
    float scale = 1;
    return RectOf(gameObject(), scale);
}

}  // namespace engine
