// The figures of one weapon, each 0 to 100: how hard it hits, how quietly it fires and how
// far it reaches. The rack shows them as bars; the levels arm the hunter's rifle with them.
#pragma once

#include "platform/engine/Component.h"

class WeaponCharacteristics : public engine::Component {
public:
    // Authored with the weapon.
    int damage = 50;
    int silence = 50;
    int distance = 50;
};
