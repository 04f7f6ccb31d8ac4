/*
 * Reads and writes one bool per key through PrefArrays, skipping the read when the item is not for
 * sale.
 */
#include "garage/LockStatus.h"

#include "progress/PrefArrays.h"

bool LockStatus::Unlocked(bool forSale, std::string_view key) {
    return !forSale || Stored(key);
}

bool LockStatus::Stored(std::string_view key) {
    return PrefArrays::GetBool(key, false);
}

void LockStatus::Store(std::string_view key, bool unlocked) {
    PrefArrays::SetBool(key, unlocked);
}
