#include "content/garage/WeaponModels.h"

#include "content/common/Parts.h"
#include "garage/WeaponCharacteristics.h"
#include "garage/WeaponLocker.h"

namespace content {

using engine::Color;
using engine::PrimitiveType;

const std::vector<WeaponLook>& WeaponLooks() {
    static const std::vector<WeaponLook> looks = {
        {"Hunting Rifle", 50, 40, 60, 0, 0.7f, 0.3f},
        {"Carbine", 35, 75, 45, 5000, 0.5f, 0.8f},
        {"Long Rifle", 75, 20, 100, 12000, 1.0f, 0.5f},
        {"Magnum", 100, 10, 80, 20000, 0.85f, 0.1f},
    };
    return looks;
}

std::vector<engine::Ref<engine::GameObject>> BuildWeapons(engine::GameObject& parent, float scale) {
    std::vector<engine::Ref<engine::GameObject>> out;
    const auto& looks = WeaponLooks();
    for (size_t i = 0; i < looks.size(); ++i) {
        const WeaponLook& w = looks[i];
        engine::GameObject& gun = AddAnchor(parent, w.name, {});
        gun.transform().SetLocalScale({scale, scale, scale});
        const Color stock{0.3f + 0.3f * w.stockShade, 0.18f + 0.2f * w.stockShade,
                          0.08f + 0.1f * w.stockShade};
        const Color steel{0.15f, 0.15f, 0.17f};
        AddPart(gun, "Stock", PrimitiveType::Cube, {0, 0, -0.15f}, {0.07f, 0.1f, 0.35f}, stock);
        AddPart(gun, "Barrel", PrimitiveType::Cylinder, {0, 0.03f, w.length / 2},
                {0.04f, w.length / 2, 0.04f}, steel, {90, 0, 0});
        if (w.distance >= 80)  // the long-range ones carry a scope
            AddPart(gun, "Scope", PrimitiveType::Cylinder, {0, 0.1f, 0.15f}, {0.05f, 0.15f, 0.05f}, steel,
                    {90, 0, 0});
        if (w.silence >= 70)  // the quiet one wears a suppressor
            AddPart(gun, "Suppressor", PrimitiveType::Cylinder, {0, 0.03f, w.length + 0.1f},
                    {0.07f, 0.12f, 0.07f}, {0.05f, 0.05f, 0.05f}, {90, 0, 0});
        auto& figures = gun.AddComponent<WeaponCharacteristics>();
        figures.damage = w.damage;
        figures.silence = w.silence;
        figures.distance = w.distance;
        // Every weapon has a record, so the free one can be chosen again after another.
        auto& lock = gun.AddComponent<WeaponLocker>();
        lock.weaponIndex = static_cast<int>(i);
        lock.weaponLocked = w.price > 0;
        lock.weaponPrice = w.price;
        out.push_back(&gun);
    }
    return out;
}

}  // namespace content
