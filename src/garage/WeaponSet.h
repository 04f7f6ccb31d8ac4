// The weapon rack of the garage: the chosen weapon on show, one button per weapon, a buy
// button with the price while the shown weapon is for sale, and its three bars. Only a
// weapon the player may use becomes the stored choice; buying one chooses it.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}
class SelectedObjectIndex;
class WeaponCharacteristics;
class WeaponIndicators;
class WeaponLocker;

class WeaponSet : public engine::Behaviour {
public:
    // Authored with the scene.
    std::vector<engine::Ref<engine::GameObject>> weapons;  // index = weapon number
    engine::Ref<engine::GameObject> buttonBuy;
    engine::Ref<engine::Text> labelPrice;
    engine::Ref<WeaponIndicators> weaponIndicators;  // may be empty

    void SetWeapon(int num);
    int GetWeapon() const { return currentWeapon; }
    void OnBtnBuy();
    void OnBtnBuyOk();
    void RefreshState();
    void UpdateWeaponStatus();

    void Awake() override;
    void Start() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    engine::Ref<SelectedObjectIndex> selectedObjectIndex;  // on this object
    int currentWeapon = 0;                                 // the weapon shown
    engine::Ref<WeaponLocker> weaponLocker;                // of the weapon shown, or none
    engine::Ref<WeaponCharacteristics> weaponCharacteristics;

private:
    engine::GameObject* Shown() const;
    void ShowWeapon();
    void CheckWeaponLock();
    void SetIndicators();
};
