// The paint of one car of the single-screen garage as colour entries, each with its lock
// state: open, or closed until a rewarded video or the daily timer opens it. The state is
// kept per colour as "ColorState_" car "_" colour; the chosen colour as "CarColor" n, the
// key the levels' car paints from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "garage/ColorState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

// One colour of a car.
struct CarColorClass {
    engine::Color carColors;
    std::shared_ptr<engine::Material> carMaterials;  // null: the part keeps its material
    engine::Ref<engine::Image> colorBtns;            // may be empty
    ColorState colorState = ColorState::Opened;      // the authored state
    engine::Ref<engine::GameObject> color_lock;      // the lock icon; may be empty
};

class ColorSetting : public engine::Behaviour {
public:
    // Authored with the car.
    int carNum = 0;
    std::string colorName = "_MaskColor";
    std::vector<engine::Ref<engine::GameObject>> colorableParts;
    std::vector<CarColorClass> carColorEntity;
    float btnOpacity = 1;

    void SetColor(int num);    // paints an open colour, or opens the dialog of its lock
    void OpenedRewardColor();  // opens colour colorNum, without painting it
    void OpenedTimeColor();    // opens the daily timer's colour

    void OnEnable() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    int colorNum = 0;
    engine::Color carColor;
    std::shared_ptr<engine::Material> carMaterial;

private:
    void PaintCar();
    CarColorClass* Entry(int num);
};
