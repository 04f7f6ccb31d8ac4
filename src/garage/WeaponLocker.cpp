/*
 * Keeps a weapon's unlocked flag in step with the store through LockStatus. Awake builds the key
 * before the first load, because every read and write goes by it.
 */
#include "garage/WeaponLocker.h"

#include "garage/LockStatus.h"
#include "progress/PrefKeys.h"

void WeaponLocker::Awake() {
    key = PrefKeys::WeaponOpen(weaponIndex);
    LoadStatus();
}

void WeaponLocker::LoadStatus() {
    weaponIsUnlocked = LockStatus::Unlocked(weaponLocked, key);
}

bool WeaponLocker::Load() const {
    return LockStatus::Stored(key);
}

void WeaponLocker::Save() {
    LockStatus::Store(key, weaponIsUnlocked);
}

bool WeaponLocker::WeaponIsUnlocked() {
    // Reloading first lets the answer follow a change in the store.
    LoadStatus();
    return weaponIsUnlocked;
}

void WeaponLocker::SetWeaponIsUnlocked(bool value) {
    weaponIsUnlocked = value;
    Save();
}
