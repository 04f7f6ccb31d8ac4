#include "progress/WalletStore.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "progress/PrefKeys.h"
#include "progress/Prefs.h"
#include "progress/Utilities.h"

void WalletStore::Load(int& balance) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return;
    std::optional<std::string> expected;
    if (store->HasKey(PrefKeys::Money)) {
        balance = store->GetInt(PrefKeys::Money);
        expected = Utilities::Md5Sum(std::to_string(balance));
    }
    if (!expected) return;  // nothing stored yet: no check
    const std::string_view digestKey = Utilities::moneyVerifyField();
    // A missing digest fails like a wrong one; the reset is silent.
    if (!store->HasKey(digestKey) || store->GetString(digestKey) != *expected) {
        balance = 0;
        Save(balance);
    }
}

bool WalletStore::StoredPairMatches() {
    engine::PrefStore* store = Prefs::Store();
    if (!store || !store->HasKey(PrefKeys::Money)) return true;
    const std::string_view digestKey = Utilities::moneyVerifyField();
    return store->HasKey(digestKey) &&
           store->GetString(digestKey) == Utilities::Md5Sum(std::to_string(store->GetInt(PrefKeys::Money)));
}

void WalletStore::Save(int balance) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return;
    // Both land in the same frame's commit, so a crash never keeps one without the other.
    store->SetInt(PrefKeys::Money, balance);
    store->SetString(Utilities::moneyVerifyField(), Utilities::Md5Sum(std::to_string(balance)));
}

int WalletStore::Add(int balance, int change) {
    const int64_t sum = int64_t{balance} + change;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
