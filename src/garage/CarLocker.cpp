/*
 * Caches whether a car may be used, worked out by LockStatus from the sale flag and the store.
 * Awake builds the key before the first load, and CarIsUnlocked refreshes the cached flag before
 * returning it.
 */
#include "garage/CarLocker.h"

#include "garage/LockStatus.h"
#include "progress/PrefKeys.h"

void CarLocker::Awake() {
    key = PrefKeys::CarOpen(carIndex);
    LoadStatus();
}

void CarLocker::LoadStatus() {
    carIsUnlocked = LockStatus::Unlocked(carLocked, key);
}

bool CarLocker::Load() const {
    return LockStatus::Stored(key);
}

void CarLocker::Save() {
    LockStatus::Store(key, carIsUnlocked);
}

bool CarLocker::CarIsUnlocked() {
    LoadStatus();
    return carIsUnlocked;
}

void CarLocker::SetCarIsUnlocked(bool value) {
    carIsUnlocked = value;
    Save();
}
