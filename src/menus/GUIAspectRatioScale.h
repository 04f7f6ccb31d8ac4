// Scales its object to the screen's shape, by its width or by its height.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/math/Vector2.h"

enum class SizeBy { Width = 0, Height = 1 };

class GUIAspectRatioScale : public engine::Behaviour {
public:
    // Authored with the scene.
    SizeBy sizeBy = SizeBy::Width;
    float sizePercent = 0;  // not read
    const engine::Vector2 scaleOnRatio1{0.1f, 0.1f};

    void SetScale();
    bool GUITextureExist() const { return false; }
};
