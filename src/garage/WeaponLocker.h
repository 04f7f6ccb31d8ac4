// The lock record of one weapon of the garage: whether it is for sale, its price and
// whether the player may use it. Its key is "Weapon" n "Open", n being its number.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class WeaponLocker : public engine::Behaviour {
public:
    // Authored with the scene.
    int weaponIndex = 0;        // the weapon's number in its store key and in the garage lists
    bool weaponLocked = false;  // for sale; false: free and always unlocked
    int weaponPrice = 0;        // in money

    void LoadStatus();  // recomputes weaponIsUnlocked from the sale flag and the store
    bool Load() const;  // the stored bool under key (false when missing), changing nothing
    void Save();        // stores weaponIsUnlocked under key
    int WeaponPrice() const { return weaponPrice; }
    bool WeaponIsUnlocked();               // LoadStatus, then the flag
    void SetWeaponIsUnlocked(bool value);  // sets the flag and stores it at once

    void Awake() override;

    // ---- run time ----
    bool weaponIsUnlocked = false;    // the weapon may be used
    std::string key;                  // "Weapon" n "Open", built at creation
    const bool defaultValue = false;  // read when the key is missing
};
