/*
 * Keeps a number in range and its fill and handle in step with it. A drag becomes a fraction of
 * the box's width, then a value, and goes through SetValue like a change from code.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float Slider::Clean(float v) const {
    // The ends may be reversed: with minValue 10 and maxValue 0, a drag to a quarter of the width
    // gives 7.5, and normalizedValue turns that back into 0.25.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float was = current;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding, so a drag that stays on the same whole number or
    // beyond an end tells nobody.
    if (current != was) onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float v) {
    current = Clean(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : Mathf::Clamp01((current - minValue) / (maxValue - minValue));
}

void Slider::DragTo(Vector2 p) {
    if (!IsInteractable()) return;
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    if (r.width <= 0) return;
    float t = Mathf::Clamp01((p.x - r.x) / r.width);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, fill->anchorMin.y};
        fill->anchorMax = {t, fill->anchorMax.y};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

}  // namespace engine
