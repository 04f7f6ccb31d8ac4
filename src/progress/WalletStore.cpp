#include "progress/WalletStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

#include "progress/PrefKeys.h"
#include "progress/Prefs.h"
#include "progress/Utilities.h"

namespace {

// The stored balance, or why the stored entry cannot be one. An outside tool may have
// written 500 as the real 500.0; that is still 500, and its digest decides.
std::optional<int> StoredBalance(const engine::PrefStore& store, std::string& problem) {
    const engine::PrefValue* value = store.Value(PrefKeys::Money);
    if (!value) return std::nullopt;
    if (const int32_t* whole = std::get_if<int32_t>(value)) return *whole;
    if (const float* real = std::get_if<float>(value)) {
        // 2^31 is exact as a float; from there up it does not fit.
        if (std::isfinite(*real) && std::trunc(*real) == *real && *real >= -2147483648.0f &&
            *real < 2147483648.0f)
            return static_cast<int>(*real);
        problem = fmt::format("the stored balance {} is not a whole number in the wallet's range", *real);
        return std::nullopt;
    }
    problem = "the stored balance is text, not a number";
    return std::nullopt;
}

// Empty when the digest belongs to the balance, else why not.
std::string DigestProblem(const engine::PrefStore& store, int balance) {
    const std::string_view digestKey = Utilities::moneyVerifyField();
    if (!store.HasKey(digestKey)) return "no digest is stored with it";
    if (store.GetString(digestKey) != Utilities::Md5Sum(std::to_string(balance)))
        return "its digest does not match";
    return {};
}

}  // namespace

void WalletStore::Load(int& balance) {
    engine::PrefStore* store = Prefs::Store();
    // Nothing stored yet: no check, and the balance keeps its value.
    if (!store || !store->HasKey(PrefKeys::Money)) return;
    std::string problem;
    if (std::optional<int> stored = StoredBalance(*store, problem)) {
        balance = *stored;
        problem = DigestProblem(*store, balance);
        if (problem.empty()) return;
    }
    // The reason goes to the log (never the digest or its key): a reset is the one way the
    // player loses money, and whoever looks into it needs to know why.
    engine::Debug::LogWarning("wallet: the stored balance was reset to 0: " + problem);
    balance = 0;
    Save(balance);
}

bool WalletStore::StoredPairMatches() {
    engine::PrefStore* store = Prefs::Store();
    if (!store || !store->HasKey(PrefKeys::Money)) return true;
    std::string problem;
    const std::optional<int> stored = StoredBalance(*store, problem);
    return stored && DigestProblem(*store, *stored).empty();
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
