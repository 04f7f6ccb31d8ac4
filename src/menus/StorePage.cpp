/*
 * Builds a store address from a checked package name, and hands addresses to the application
 * service to open.
 */
#include "menus/StorePage.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Engine.h"
#include "platform/system/Application.h"

namespace menus {

std::string StorePage(std::string_view packageId) {
    const bool clean = !packageId.empty() && std::all_of(packageId.begin(), packageId.end(), [](char c) {
        // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can
        // be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
    return clean ? "market://details?id=" + std::string(packageId) : std::string();
}

bool OpenAddress(std::string_view url) {
    auto* app = engine::Engine::Current().GetService<engine::Application>();
    if (!app || url.empty()) return false;
    return app->OpenURL(url);
}

}  // namespace menus
