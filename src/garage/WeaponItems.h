// Wherever a scene shows the chosen weapon (the hunter's hands in a level): of its own list
// of weapon objects, the chosen one is switched on and the others off. `testIndex` tries a
// weapon without touching the saved choice.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class SelectedObjectIndex;

class WeaponItems : public engine::Behaviour {
public:
    // Authored with the scene.
    int testIndex = -1;                                    // 0 or more: this weapon instead of the choice
    std::vector<engine::Ref<engine::GameObject>> weapons;  // the garage's order

    // The weapon to show, read once: testIndex, else the stored choice (a choice outside
    // the list gives the record's default with one warning); -1 for none.
    int ChosenIndex();
    engine::GameObject* Shown();  // the weapon object switched on, or null

    void Awake() override;
    void Start() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    engine::Ref<SelectedObjectIndex> selectedWeapon;  // on this object
    int shownIndex = -1;
    bool resolved = false;
};
