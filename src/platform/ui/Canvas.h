// The root of a screen-space UI. Its elements are laid out in reference pixels and scaled
// to the screen: the scale blends the width ratio and the height ratio (geometrically, by
// `matchWidthOrHeight`), so a 1280 x 720 HUD fills a 1920 x 1080 screen at 1.5 and keeps its
// proportions on a 4:3 tablet. In `Expand` mode the scale is the smaller ratio instead: the
// whole reference layout always fits, and a wide phone or a square tablet gets more room
// between its corners rather than corners that run into each other. Canvases draw in ascending sortingOrder,
// later ones over earlier ones, and the topmost takes the touch.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

class Canvas : public Behaviour {
public:
    // Authored by the UI builder.
    Vector2 referenceResolution{1280, 720};  // pixels the layout was made for
    float matchWidthOrHeight = 0.5f;         // 0 follows the width, 1 the height
    enum class ScreenMatch { MatchWidthOrHeight, Expand };
    ScreenMatch screenMatchMode = ScreenMatch::MatchWidthOrHeight;
    int sortingOrder = 0;  // higher draws over lower

    static float ScaleFor(Vector2 screen, Vector2 reference, float match);
    static float ExpandScaleFor(Vector2 screen, Vector2 reference);
    static Rect ScreenRect();  // the whole screen, from the UI service (1280 x 720 without one)

    float scaleFactor() const;  // screen pixels per reference pixel, for the current screen

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
