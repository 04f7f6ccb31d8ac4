/*
 * Builds a ShopShelf afresh for every call from this object's weapon lists, prices, buttons and
 * current and selected numbers, and the shelf does the showing, buying and selecting. Its shared
 * callbacks carry the choice and the ownership to the newer garage's records. Start loads the
 * selection everywhere, but the locks and buttons only where a GarageController exists.
 */
#include "garage/CustomWeapon.h"

#include "garage/GarageController.h"
#include "garage/SelectedObjectIndex.h"
#include "garage/WeaponLocker.h"
#include "platform/engine/Engine.h"
#include "progress/PlayerMoney.h"
#include "progress/PrefKeys.h"

// n is not range-checked, so callers pass 0 to weapons.size() - 1; an empty slot gives null.
WeaponLocker* CustomWeapon::Locker(int n) const {
    const auto& o = weapons[static_cast<size_t>(n)];
    return o ? o->GetComponent<WeaponLocker>() : nullptr;
}

ShopShelf CustomWeapon::Shelf() {
    const int count = static_cast<int>(weapons.size());
    ShopShelf shelf{locked,
                    price,
                    btns,
                    curWeapon,
                    selWeapon,
                    PrefKeys::Weapon,
                    PrefKeys::WeaponSet,
                    {0.5f, 0.5f, 0.5f, 1},
                    count,
                    [this](int n, bool on) {
                        if (const auto& o = weapons[static_cast<size_t>(n)]) o->SetActive(on);
                    },
                    {}};
    // Without a shared record the answer is -1, a number no weapon has.
    shelf.shared.choice = [this, count] { return sharedChoice ? sharedChoice->ValueFor(count) : -1; };
    shelf.shared.choose = [this](int n) {
        if (sharedChoice) sharedChoice->SetValue(n);
    };
    shelf.shared.owned = [this](int n) {
        WeaponLocker* l = Locker(n);
        return l && l->WeaponIsUnlocked();
    };
    shelf.shared.bought = [this](int n) {
        if (WeaponLocker* l = Locker(n)) l->SetWeaponIsUnlocked(true);
    };
    return shelf;
}

void CustomWeapon::Start() {
    // Loaded ahead of the garage test, because the levels' figure needs the selection too and
    // returns right after it.
    Shelf().LoadSelection();
    isMenu = engine::Engine::Current().FindObjectOfType<GarageController>() != nullptr;
    if (!isMenu) return;
    money = GetComponent<PlayerMoney>();
    ShopShelf shelf = Shelf();
    shelf.LoadLocks();
    shelf.LockCheck(Buttons());
}

void CustomWeapon::DumpState(DumpFields& out) const {
    out.emplace_back("selWeapon", std::to_string(selWeapon));
}
