// One button per weapon of the rack: a tap shows that weapon, and the shown one is lit.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
}
class WeaponSet;

class WeaponButtons : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<WeaponSet> weaponSet;
    std::vector<engine::Ref<engine::Image>> buttonsWeapons;  // button i = weapon i
    engine::Color selectedBtnColor{1, 0.8f, 0.2f, 1};
    engine::Color unselectedBtnColor{1, 1, 1, 1};

    void OnBtnWeapon(int num);

    void Start() override;

private:
    void Highlight(int num);
};
