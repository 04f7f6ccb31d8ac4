/*
 * Runs the weapon rack around currentWeapon: a tap, a purchase or a refresh ends in
 * UpdateWeaponStatus, which redraws the weapon, the buy button and the bars from that number.
 * CheckWeaponLock also leaves the shown weapon's lock record in weaponLocker, and the two buy
 * methods work on that record, so it must have run since the last change of weapon. The stored
 * choice can lag behind the weapon on show, as locked weapons may be viewed.
 */
#include "garage/WeaponSet.h"

#include "garage/GarageController2.h"
#include "garage/SelectedObjectIndex.h"
#include "garage/WeaponCharacteristics.h"
#include "garage/WeaponIndicators.h"
#include "garage/WeaponLocker.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney2.h"

void WeaponSet::Awake() {
    selectedObjectIndex = GetComponent<SelectedObjectIndex>();
}

void WeaponSet::Start() {
    // ValueFor may give a negative number for no choice; the rack then shows weapon 0.
    if (selectedObjectIndex)
        currentWeapon = std::max(0, selectedObjectIndex->ValueFor(static_cast<int>(weapons.size())));
    UpdateWeaponStatus();
}

engine::GameObject* WeaponSet::Shown() const {
    if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[static_cast<size_t>(currentWeapon)].get();
}

void WeaponSet::SetWeapon(int num) {
    currentWeapon = num;
    engine::GameObject* weapon = Shown();
    // A weapon still for sale is only looked at: the hunter cannot take it into a level.
    if (WeaponLocker* locker = weapon ? weapon->GetComponent<WeaponLocker>() : nullptr) {
        // The flag is reloaded because it may be older than the store. A weapon without a lock
        // record is shown but not stored as the choice.
        locker->LoadStatus();
        if (locker->weaponIsUnlocked && selectedObjectIndex) selectedObjectIndex->SetValue(num);
    }
    UpdateWeaponStatus();
}

void WeaponSet::OnBtnBuy() {
    if (!weaponLocker || !GarageController2::Instance || !GarageController2::Instance->money) return;
    // Having exactly the price is enough: 500 in money buys a weapon at 500, while 499 opens the
    // dialog.
    if (GarageController2::Instance->money->GetMoney() < weaponLocker->WeaponPrice()) {
        if (GarageController2::Instance->dialogNoMoney)
            GarageController2::Instance->dialogNoMoney->SetActive(true);
        return;
    }
    OnBtnBuyOk();
}

// Completes the purchase without looking at the balance; OnBtnBuy makes that check before calling
// it.
void WeaponSet::OnBtnBuyOk() {
    if (!weaponLocker || !GarageController2::Instance || !GarageController2::Instance->money) return;
    GarageController2::Instance->money->AddMoney(-weaponLocker->WeaponPrice());
    // Unlocking stores the flag at once, so the CheckWeaponLock run by the update below reads it
    // back and leaves the buy button hidden.
    weaponLocker->SetWeaponIsUnlocked(true);
    if (selectedObjectIndex) selectedObjectIndex->SetValue(currentWeapon);
    UpdateWeaponStatus();
}

void WeaponSet::RefreshState() {
    UpdateWeaponStatus();
}

void WeaponSet::UpdateWeaponStatus() {
    ShowWeapon();
    CheckWeaponLock();
    SetIndicators();
}

void WeaponSet::ShowWeapon() {
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i]) weapons[i]->SetActive(static_cast<int>(i) == currentWeapon);
}

void WeaponSet::CheckWeaponLock() {
    // Hidden first, so that the early returns for no weapon, no lock record or an unlocked weapon
    // all leave it off.
    if (buttonBuy) buttonBuy->SetActive(false);
    engine::GameObject* weapon = Shown();
    weaponLocker = weapon ? weapon->GetComponent<WeaponLocker>() : nullptr;
    if (!weaponLocker) return;
    weaponLocker->LoadStatus();
    if (weaponLocker->weaponIsUnlocked) return;
    if (buttonBuy) buttonBuy->SetActive(true);
    if (labelPrice) labelPrice->text = std::to_string(weaponLocker->WeaponPrice());
}

void WeaponSet::SetIndicators() {
    engine::GameObject* weapon = Shown();
    weaponCharacteristics = weapon ? weapon->GetComponent<WeaponCharacteristics>() : nullptr;
    // A weapon without figures leaves the bars as the previous weapon set them.
    if (weaponCharacteristics && weaponIndicators) weaponIndicators->SetIndicators(*weaponCharacteristics);
}

void WeaponSet::DumpState(DumpFields& out) const {
    out.emplace_back("currentWeapon", std::to_string(currentWeapon));
}
