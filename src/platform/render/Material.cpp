/*
 * Keeps the main colour in its own field and other named colours in a map, so each method checks
 * for "_Color" before the map.
 */
#include "platform/render/Material.h"

namespace engine {

void Material::SetColor(std::string_view property, Color c) {
    if (property == kMainColor) {
        color = c;
        return;
    }
    // Looks up by string_view; a std::string key is built only on first insertion.
    auto it = colors.find(property);
    if (it == colors.end())
        colors.emplace(std::string(property), c);
    else
        it->second = c;
}

Color Material::GetColor(std::string_view property) const {
    if (property == kMainColor) return color;
    auto it = colors.find(property);
    return it == colors.end() ? Color::white() : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return property == kMainColor || colors.find(property) != colors.end();
}

}  // namespace engine
