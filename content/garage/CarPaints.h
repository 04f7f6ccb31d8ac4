// What the garages sell of each car, in the car order of CarLooks(): its price and its
// paint colours. The same paint record goes on the car wherever it is shown, so a level's
// car wears the colour stored in the garage.
#pragma once

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/math/Color.h"

class CarColor;

namespace content {

struct CarOffer {
    int price = 0;                       // 0: free from the start
    std::vector<engine::Color> colours;  // colour 0 is the factory paint, open from the start
};

const std::vector<CarOffer>& CarOffers();

// Gives the car its paint record: every part painted through its "_MaskColor" takes the
// stored colour of car `carIndex`.
CarColor& AddCarPaint(engine::GameObject& car, int carIndex);

// The car of the levels, wearing its stored paint.
engine::Template PaintedCarTemplate(int carIndex);

}  // namespace content
