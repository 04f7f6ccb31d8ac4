/*
 * Holds the price and paint list of each car and attaches them to car objects. CarOffers builds
 * the table once from CarLooks, AddCarPaint copies one row's colours into a CarColor, and
 * PaintedCarTemplate wraps a car's build step so that the paint is added after it.
 */
#include "content/garage/CarPaints.h"

#include "content/vehicles/Cars.h"
#include "garage/CarColor.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using engine::Color;

const std::vector<CarOffer>& CarOffers() {
    // Colour 0 of each car is its look's factory paint.
    static const std::vector<CarOffer> offers = [] {
        const Color extra[] = {
            {0.9f, 0.9f, 0.88f}, {0.1f, 0.12f, 0.15f}, {0.15f, 0.3f, 0.65f}, {0.9f, 0.5f, 0.1f}};
        const int prices[] = {0, 15000, 30000};
        std::vector<CarOffer> out;
        for (size_t i = 0; i < CarLooks().size(); ++i) {
            CarOffer o;
            // Cars 0, 1 and 2 cost 0, 15000 and 30000; from index 3 on the price is 40000.
            o.price = i < std::size(prices) ? prices[i] : 40000;
            o.colours.push_back(CarLooks()[i].paint);
            o.colours.insert(o.colours.end(), std::begin(extra), std::end(extra));
            out.push_back(o);
        }
        return out;
    }();
    return offers;
}

CarColor& AddCarPaint(engine::GameObject& car, int carIndex) {
    auto& paint = car.AddComponent<CarColor>();
    paint.carIndex = carIndex;
    // The index is not checked, so it must lie within CarLooks().
    paint.carColors = CarOffers()[static_cast<size_t>(carIndex)].colours;
    paint.defaultColor = 0;
    // The painted panels are the parts whose material carries the mask colour, whatever the
    // model is made of.
    for (auto* r : car.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->HasOwnMaterial() && r->material().HasProperty(engine::Material::kMaskColor))
            paint.rends.push_back(r);
    return paint;
}

engine::Template PaintedCarTemplate(int carIndex) {
    engine::Template car = CarTemplate(CarLooks()[static_cast<size_t>(carIndex)]);
    // The build function is captured by value because the local template is gone when this runs.
    // The model must be built first, as AddCarPaint collects the renderers it finds at that
    // moment.
    return {car.name, [build = car.build, carIndex](engine::GameObject& root) {
                build(root);
                AddCarPaint(root, carIndex);
            }};
}

}  // namespace content
