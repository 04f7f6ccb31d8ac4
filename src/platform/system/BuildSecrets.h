// The money digest's salt and the key it is stored under: chosen once for the product, set
// at configure time, and never written to a log or a dump.
#pragma once

#include <string_view>

namespace engine {

struct BuildSecrets {
    static std::string_view MoneySalt();  // appended to a text before digesting it
    static std::string_view MoneyKey();   // preference key of the money's digest
};

}  // namespace engine
