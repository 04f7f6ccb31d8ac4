// The weapon of the single-screen garage's shop and of the figure: previewed, bought with
// the older wallet and selected in the garage ("Weapon", locks "WeaponSet"); the levels'
// figure only shows the stored choice.
#pragma once

#include <vector>

#include "garage/ShopShelf.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class PlayerMoney;
class SelectedObjectIndex;
class WeaponLocker;

class CustomWeapon : public engine::Behaviour {
public:
    // Authored with the scene.
    std::vector<engine::Ref<engine::GameObject>> weapons;
    std::vector<bool> locked;
    std::vector<int> price;
    std::vector<engine::Ref<engine::Image>> btns;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::GameObject> btnBuy, btnSelect;
    // The newer garage's records of the same weapons, so the two shops agree: its choice
    // (the one the levels arm the hunter with) and a WeaponLocker on each weapon object.
    engine::Ref<SelectedObjectIndex> sharedChoice;  // may be empty

    void ShowWeapon(int num) { Shelf().Show(num, Buttons()); }
    void BuyWeapon() { Shelf().Buy(money.get(), Buttons()); }
    void SelectWeapon() { Shelf().Select(Buttons()); }
    void ResetWeapon() { Shelf().Reset(Buttons()); }

    void Start() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    engine::Ref<PlayerMoney> money;
    bool isMenu = false;
    int curWeapon = 0, selWeapon = 0;

private:
    ShopShelf Shelf();
    WeaponLocker* Locker(int n) const;  // the newer garage's lock of weapon n
    ShopButtons Buttons() { return {txtPrice, btnBuy, btnSelect}; }
};
