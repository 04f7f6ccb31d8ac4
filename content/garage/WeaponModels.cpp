/*
 * Holds the table of weapons and turns each row into a model made of simple shapes. The same
 * figures drive both sides: they are copied into the components the garage reads, and they decide
 * which extra parts the model wears. A weapon's row number is its identity, used as its index in
 * the lock record and in the returned list.
 */
#include "content/garage/WeaponModels.h"

#include "content/common/Parts.h"
#include "garage/WeaponCharacteristics.h"
#include "garage/WeaponLocker.h"

namespace content {

using engine::Color;
using engine::PrimitiveType;

// Built on the first call and shared afterwards. Reordering the rows changes which weapon a given
// index means.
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
        // A higher shade lightens all three channels: the Long Rifle's 0.5 gives 0.45, 0.28, 0.13.
        const Color stock{0.3f + 0.3f * w.stockShade, 0.18f + 0.2f * w.stockShade,
                          0.08f + 0.1f * w.stockShade};
        const Color steel{0.15f, 0.15f, 0.17f};
        // Drawn along +Z from the grip: stock and butt behind, receiver, then the barrel.
        AddPart(gun, "Stock", PrimitiveType::Cube, {0, -0.01f, -0.22f}, {0.07f, 0.11f, 0.4f}, stock);
        AddPart(gun, "Butt", PrimitiveType::Cube, {0, -0.05f, -0.4f}, {0.08f, 0.2f, 0.08f}, stock);
        AddPart(gun, "Receiver", PrimitiveType::Cube, {0, 0.01f, 0.08f}, {0.08f, 0.1f, 0.24f}, steel);
        AddPart(gun, "Grip", PrimitiveType::Cube, {0, -0.09f, 0.0f}, {0.05f, 0.12f, 0.05f}, stock,
                {-20, 0, 0});
        AddPart(gun, "Forend", PrimitiveType::Cube, {0, -0.01f, 0.32f}, {0.07f, 0.07f, 0.25f}, stock);
        // The cylinder is scaled by half the length and centred half a length past 0.2, so it runs
        // from 0.2 to 0.2 + length: 0.2 to 0.9 for the Hunting Rifle.
        AddPart(gun, "Barrel", PrimitiveType::Cylinder, {0, 0.03f, 0.2f + w.length / 2},
                {0.035f, w.length / 2, 0.035f}, steel, {90, 0, 0});
        if (w.distance >= 80)  // the long-range ones carry a scope
            AddPart(gun, "Scope", PrimitiveType::Cylinder, {0, 0.12f, 0.1f}, {0.06f, 0.16f, 0.06f}, steel,
                    {90, 0, 0});
        if (w.damage >= 90)  // the heavy one feeds from a box magazine
            AddPart(gun, "Magazine", PrimitiveType::Cube, {0, -0.1f, 0.14f}, {0.05f, 0.12f, 0.08f}, steel);
        // For the Carbine the muzzle is at 0.7 and the suppressor is centred on 0.8, reaching back
        // to 0.68 to overlap the barrel.
        if (w.silence >= 70)  // the quiet one wears a suppressor
            AddPart(gun, "Suppressor", PrimitiveType::Cylinder, {0, 0.03f, 0.2f + w.length + 0.1f},
                    {0.07f, 0.12f, 0.07f}, {0.05f, 0.05f, 0.05f}, {90, 0, 0});
        auto& figures = gun.AddComponent<WeaponCharacteristics>();
        figures.damage = w.damage;
        figures.silence = w.silence;
        figures.distance = w.distance;
        // Every weapon has a record, so the free one can be chosen again after another.
        auto& lock = gun.AddComponent<WeaponLocker>();
        lock.weaponIndex = static_cast<int>(i);
        // Only a price of 0 starts unlocked, which in this table is the Hunting Rifle.
        lock.weaponLocked = w.price > 0;
        lock.weaponPrice = w.price;
        out.push_back(&gun);
    }
    return out;
}

}  // namespace content
