// The paint of one car: its colour list, the chosen colour (stored as "CarColor" n) and the
// painting of its body panels through their "_MaskColor". On every car wherever it is shown:
// the garage's showroom and the car a level spawns.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {
class MeshRenderer;
}

class CarColor : public engine::Behaviour {
public:
    // Authored with the car.
    int carIndex = 0;                      // the car's number in the car lists
    std::vector<engine::Color> carColors;  // index = colour number
    int defaultColor = 0;                  // worn when nothing is stored, and open from the start
    std::vector<engine::Ref<engine::MeshRenderer>> rends;  // the painted parts

    void Paint();
    void SetColor(int num, bool save);
    void RestorePaint();  // the stored colour again
    void Load();
    void Save();
    int Count() const { return static_cast<int>(carColors.size()); }

    void Awake() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    int carColorNum = 0;  // the colour painted
    std::string key;      // "CarColor" n
};
