/*
 * Settles once which weapon to show, then switches that entry of the list on and the others off.
 * Start and Shown both go through ChosenIndex, so whichever runs first fixes the answer.
 */
#include "garage/WeaponItems.h"

#include "garage/SelectedObjectIndex.h"

void WeaponItems::Awake() {
    selectedWeapon = GetComponent<SelectedObjectIndex>();
}

int WeaponItems::ChosenIndex() {
    if (resolved) return shownIndex;
    resolved = true;
    const int count = static_cast<int>(weapons.size());
    // A testIndex of 0 already overrides the stored choice; without a record the result is -1 and
    // Start switches every weapon off.
    shownIndex = testIndex >= 0 ? testIndex : selectedWeapon ? selectedWeapon->ValueFor(count) : -1;
    return shownIndex;
}

void WeaponItems::Start() {
    const int count = static_cast<int>(weapons.size());
    ChosenIndex();
    for (int i = 0; i < count; ++i)
        if (weapons[static_cast<size_t>(i)]) weapons[static_cast<size_t>(i)]->SetActive(i == shownIndex);
}

engine::GameObject* WeaponItems::Shown() {
    ChosenIndex();
    // testIndex is not checked against the list, so one past its end gives null here.
    if (shownIndex < 0 || shownIndex >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[static_cast<size_t>(shownIndex)].get();
}

void WeaponItems::DumpState(DumpFields& out) const {
    out.emplace_back("shownIndex", std::to_string(shownIndex));
}
