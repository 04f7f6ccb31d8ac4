/*
 * Fits the row of paint buttons to a car's colour list and remembers that car for later taps.
 * PaintBtns has to run first, since OnBtnColor does nothing until a car is bound. With 5 colours,
 * buttons 0 to 4 show and the rest are hidden.
 */
#include "garage/ColorButtons.h"

#include "garage/CarColor.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void ColorButtons::PaintBtns(CarColor& car) {
    carColor = &car;
    for (size_t b = 0; b < colorBtns.size(); ++b) {
        engine::Image* img = colorBtns[b].get();
        if (!img) continue;
        const bool shown = static_cast<int>(b) < car.Count();
        img->gameObject().SetActive(shown);
        if (shown) img->color = car.carColors[b];
    }
}

void ColorButtons::OnBtnColor(int num) {
    if (carColor) carColor->SetColor(num, true);
}
