// Where a UI element sits inside its parent's rectangle. The anchors pick a point (or a box)
// of the parent as fractions of its size; the pivot is the point of the element placed
// there, moved by anchoredPosition; sizeDelta is the size beyond the anchor box. Positions
// and sizes are in the canvas's reference pixels, so a HUD authored for 1280 x 720 keeps its
// look on any screen. The object's Transform local scale scales the element (and its
// children) about the pivot.
//
// Screen rectangles are pixels from the bottom-left corner, y up, like touches.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

class RectTransform : public Component {
public:
    // Authored by the UI builder.
    Vector2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent, from its bottom left
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};    // 0..1 of this element
    Vector2 anchoredPosition;     // reference pixels from the anchor point to the pivot
    Vector2 sizeDelta{100, 100};  // reference pixels added to the anchor box's size

    // Fills the parent, less `inset` reference pixels on every side.
    void Stretch(float inset = 0);
    // Anchored at one point of the parent (both anchors and the pivot there), at `position`
    // from it with `size`: Place({0, 1}, {20, -20}, {200, 60}) is a box at the top left.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // The rectangle inside `parent` (screen pixels) at `scale` screen pixels per reference
    // pixel, times this element's own `localScale`.
    Rect ComputeRect(const Rect& parent, float scale, Vector2 localScale = {1, 1}) const;

    // The screen rectangle as the UI last laid it out (every frame, before input and before drawing).
    Rect rect() const { return laidOut; }
    // Worked out now from the parent chain up to the canvas.
    Rect ScreenRect() const;

private:
    friend class UiSystem;
    // ---- run-time ----
    Rect laidOut;
};

}  // namespace engine
