// Decoration: tints a row of buttons from a colour list each time it is shown, all in one
// colour drawn at random, or (when the last colour is drawn) each in its own.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
}

class ShopColors : public engine::Behaviour {
public:
    // Authored with the scene.
    std::vector<engine::Color> color;
    std::vector<engine::Ref<engine::Image>> btn;

    void OnEnable() override;
};
