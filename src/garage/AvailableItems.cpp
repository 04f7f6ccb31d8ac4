/*
 * Carries the lock list of one outfit category between the store and the worn-item record that the
 * subclass supplies. Awake must fetch the record before Load, because the record gives the list
 * its length and default item.
 */
#include "garage/AvailableItems.h"

#include "garage/LockList.h"

void AvailableItems::Awake() {
    record = FindRecord();
    Load();
}

void AvailableItems::Load() {
    if (record) isLocked = LockList::Load(key, record->Count(), record->defaultItem);
}

void AvailableItems::Save() {
    LockList::Save(key, isLocked);
}

void AvailableItems::Preview(int num) {
    if (record) record->Set(num, false);
}

void AvailableItems::Restore() {
    if (record) record->Restore();
}

void AvailableItems::Unlock(int num) {
    if (record) record->Set(num, true);
    if (num >= 0 && num < static_cast<int>(isLocked.size())) isLocked[static_cast<size_t>(num)] = false;
    Save();
}
