// A value between minValue and maxValue set by dragging along the slider's box (the look
// sensitivity in the settings). The fill and the handle follow the value.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector2.h"

namespace engine {

class RectTransform;

class Slider : public Behaviour {
public:
    // Authored by the UI builder.
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;  // values round to integers
    bool interactable = true;
    EventList<float> onValueChanged;  // with the new value, when it changes
    Ref<RectTransform> fillRect;      // stretched from the left to the value; may be empty
    Ref<RectTransform> handleRect;    // placed at the value; may be empty

    float value() const { return current; }
    void SetValue(float v);               // clamped (and rounded); tells the listeners if it changed
    void SetValueWithoutNotify(float v);  // the same, quietly (a builder restoring a setting)
    float normalizedValue() const;        // 0..1 between the ends

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // The pointer layer's call: the value under the screen point (pixels, y up).
    void DragTo(Vector2 screenPoint);

    void OnEnable() override { UpdateVisuals(); }

private:
    float Clean(float v) const;
    void UpdateVisuals();

    // ---- run-time ----
    float current = 0;
};

}  // namespace engine
