// The store's app-details page of a package, and the way every menu opens an address.
#pragma once

#include <string>
#include <string_view>

namespace menus {

// "market://details?id=" + the identifier; empty when the identifier is not a package name
// (letters, digits, '.' and '_' only), so nothing else can ride along in the address.
std::string StorePage(std::string_view packageId);
// Through the application's opener (https:, http: and market: only); false without one.
bool OpenAddress(std::string_view url);

}  // namespace menus
