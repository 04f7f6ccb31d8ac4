// The weapons of the rack, in the order every weapon list of the game follows: their
// figures, prices and models. The garage shows them on a stand; the levels put the chosen
// one in the hunter's hands.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace content {

inline constexpr const char* kWeaponChoiceKey = "SelectedWeaponIndex";

struct WeaponLook {
    std::string name;
    int damage, silence, distance;  // 0..100
    int price;                      // 0: free from the start
    float length;                   // barrel length, world units
    float stockShade;               // 0 dark walnut .. 1 light beech
};

const std::vector<WeaponLook>& WeaponLooks();

// One object per weapon under `parent`, each with its figures and lock record, drawn at
// `scale` (1 in the hunter's hands).
std::vector<engine::Ref<engine::GameObject>> BuildWeapons(engine::GameObject& parent, float scale = 1);

}  // namespace content
