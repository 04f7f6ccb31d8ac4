// Keeps the touch rectangles of the on-foot display's move stick and look area on their
// widgets, so they stay right when the window changes size.
#pragma once

#include "platform/engine/Engine.h"

namespace engine {
class Joystick;
class RectTransform;
class TouchArea;
}  // namespace engine

class HudTouchZone : public engine::Behaviour {
public:
    engine::Ref<engine::Joystick> joystick;   // takes the rectangle of `zone` as its base
    engine::Ref<engine::TouchArea> lookArea;  // or takes it as its area
    engine::Ref<engine::RectTransform> zone;  // empty: the RectTransform on this object

    void Update() override;
};
