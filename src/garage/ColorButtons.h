// The colour buttons of the garage's paint panel, one per colour of the car shown: each is
// filled with its colour, and a tap paints the car and stores the colour at once.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
}
class CarColor;

class ColorButtons : public engine::Behaviour {
public:
    // Authored with the scene.
    std::vector<engine::Ref<engine::Image>> colorBtns;  // button i shows colour i

    void PaintBtns(CarColor& car);  // binds the panel to the car shown
    void OnBtnColor(int num);

    // ---- run time ----
    engine::Ref<CarColor> carColor;  // the car last bound
};
