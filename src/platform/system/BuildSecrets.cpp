#include "platform/system/BuildSecrets.h"

#include "platform/BuildSettings.h"

namespace engine {

namespace {

// Ten letters or digits: a device's stored digests are only good for the salt that made
// them, so a mistyped setting must stop the build rather than reach a player.
constexpr bool IsTenLettersOrDigits(std::string_view text) {
    if (text.size() != 10) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

static_assert(IsTenLettersOrDigits(build::kMoneySalt), "RIDGEBACK_MONEY_SALT must be 10 letters or digits");
static_assert(IsTenLettersOrDigits(build::kMoneyKey), "RIDGEBACK_MONEY_KEY must be 10 letters or digits");

}  // namespace

std::string_view BuildSecrets::MoneySalt() {
    return build::kMoneySalt;
}
std::string_view BuildSecrets::MoneyKey() {
    return build::kMoneyKey;
}

}  // namespace engine
