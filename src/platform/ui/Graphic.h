// Something a canvas draws in its element's rectangle: an Image, a RawImage or a Text. A
// graphic with raycastTarget takes the touches that land on it (for the button or slider on
// it or above it); one without lets them through.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace engine {

class UiSystem;
struct UiDrawList;

// One frame's drawing of the UI: graphics add to `out` in draw order.
struct UiEmit {
    UiDrawList& out;
    UiSystem& ui;
    float screenHeight;  // pixels, to turn y-up rectangles into the renderer's y-down ones
    float scale;         // screen pixels per reference pixel of the canvas
    int order;           // of this graphic; later graphics draw over it

    glm::vec4 ToScreen(const Rect& r) const { return {r.x, screenHeight - r.yMax(), r.width, r.height}; }
};

class Graphic : public Behaviour {
public:
    // Authored by the UI builder.
    Color color = Color::white();  // RGBA 0..1, times the button's tint
    bool raycastTarget = true;     // false: touches pass through to what lies under it

    // Adds this graphic to the frame, in `rect` (screen pixels, y up), coloured `tint` * color.
    virtual void Emit(const Rect& rect, Color tint, UiEmit& emit) const = 0;
};

}  // namespace engine
