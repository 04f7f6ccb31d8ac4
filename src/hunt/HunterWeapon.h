// Arms the walking hunter with the weapon chosen in the garage: the rifle takes the chosen
// weapon's model, hits as hard as its damage figure and reaches as far as its distance
// figure allows. The shot's noise that scares the animals stays the level's.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

class WeaponItems;

class HunterWeapon : public engine::Behaviour {
public:
    // Authored with the level.
    engine::Ref<WeaponItems> weaponItems;  // the weapons in the hunter's hands
    float rangePerDistance = 5;            // world units of reach per point of distance: 60 reaches 300

    void Start() override;
    void DumpState(DumpFields& out) const override;
};
