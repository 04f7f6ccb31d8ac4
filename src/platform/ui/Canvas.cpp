/*
 * Works out how many screen pixels one reference pixel covers, and keeps the canvas registered
 * with the UI service for as long as it is enabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float logWidth = std::log2(screen.x / reference.x);
    // Blending logarithms lets opposite ratios cancel: twice the width and half the height give 1
    // and -1, so match 0.5 yields 2^0 = 1, where a plain average would say 1.25.
    float logHeight = std::log2(screen.y / reference.y);
    float t = match < 0 ? 0 : (match > 1 ? 1 : match);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::ExpandScaleFor(Vector2 screen, Vector2 reference) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Rect Canvas::ScreenRect() {
    Vector2 s = UiSystem::ScreenSize();
    return {0, 0, s.x, s.y};
}

float Canvas::scaleFactor() const {
    if (screenMatchMode == ScreenMatch::Expand)
        return ExpandScaleFor(UiSystem::ScreenSize(), referenceResolution);
    return ScaleFor(UiSystem::ScreenSize(), referenceResolution, matchWidthOrHeight);
}

void Canvas::OnEnable() {
    UiSystem::Require().Add(*this);
}

void Canvas::OnDisable() {
    // Current() rather than Require(), so a canvas going away does not create the service just to
    // leave it.
    if (UiSystem* ui = UiSystem::Current()) ui->Remove(*this);
}

}  // namespace engine
