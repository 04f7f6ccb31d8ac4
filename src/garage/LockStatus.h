// The rule both lock records of the garage follow: an item not for sale is always unlocked;
// one for sale is unlocked exactly when the store holds true under its key. Buying stores
// true; nothing ever stores false.
#pragma once

#include <string_view>

struct LockStatus {
    static bool Unlocked(bool forSale, std::string_view key);
    static bool Stored(std::string_view key);  // the stored bool, false when missing
    static void Store(std::string_view key, bool unlocked);
};
