/*
 * Copies the shown garage weapon onto the Rifle of the same object, once at Start; without a rifle
 * or a shown weapon nothing is changed.
 */
#include "hunt/HunterWeapon.h"

#include <fmt/format.h>

#include "garage/WeaponCharacteristics.h"
#include "garage/WeaponItems.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/Rifle.h"

void HunterWeapon::Start() {
    auto* rifle = GetComponent<engine::Rifle>();
    engine::GameObject* weapon = weaponItems ? weaponItems->Shown() : nullptr;
    if (!rifle || !weapon) return;
    rifle->model = weapon;
    // A weapon without figures still lends its model, while damage and range keep the values the
    // rifle already had.
    if (auto* figures = weapon->GetComponent<WeaponCharacteristics>()) {
        rifle->damage = static_cast<float>(figures->damage);
        rifle->range = static_cast<float>(figures->distance) * rangePerDistance;
    }
}

void HunterWeapon::DumpState(DumpFields& out) const {
    const auto* rifle = GetComponent<engine::Rifle>();
    if (!rifle) return;
    out.emplace_back("weapon", rifle->model ? rifle->model->name : "");
    out.emplace_back("damage", fmt::format("{}", rifle->damage));
    out.emplace_back("range", fmt::format("{}", rifle->range));
}
