/*
 * Builds the objects a walking hunter can pick up and connects their trigger zones to the code
 * that pays or consumes. Zone gives an object a trigger sphere and a PickupZone, and the two Place
 * functions add a listener to its onPickup. The listeners hold engine references instead of plain
 * pointers and test them before use, so a contact after one of the objects is gone does nothing.
 * Money packs share a single PrizeMoney on their parent, while a consumable carries its own
 * component.
 */
#include "content/markers/Pickups.h"

#include <fmt/format.h>

#include "content/common/Parts.h"
#include "content/markers/PickupZone.h"
#include "hunt/ConsumableObject.h"
#include "hunt/PrizeMoney.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PlayerMoney.h"

namespace content::markers {

namespace {

constexpr float kPickupRadius = 1.2f;  // world units around a pickup that the walker must reach

// The caller must add its listener to the returned zone, since a new zone has nothing to run.
PickupZone& Zone(engine::GameObject& o) {
    auto& sphere = o.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = kPickupRadius;
    return o.AddComponent<PickupZone>();
}

}  // namespace

PrizeMoney& PlaceMoneyPacks(engine::Scene& scene, PlayerMoney& wallet,
                            const std::vector<engine::Vector3>& places, int prizeAmount,
                            std::string_view key) {
    engine::GameObject& holder = scene.CreateObject("MoneyPacks");
    auto& prize = holder.AddComponent<PrizeMoney>();
    prize.prizeAmount = prizeAmount;
    prize.key = std::string(key);
    prize.money = &wallet;
    for (size_t i = 0; i < places.size(); ++i) {
        engine::GameObject& pack = scene.CreateObject(fmt::format("MoneyPack{}", i + 1), &holder.transform());
        pack.transform().SetPosition(places[i]);
        pack.transform().SetLocalScale({0.6f, 0.25f, 0.35f});
        auto& bills = pack.AddComponent<engine::MeshRenderer>();
        bills.primitive = engine::PrimitiveType::Cube;
        bills.sharedMaterial = SharedColor({0.3f, 0.6f, 0.3f});
        // The scale is relative to the pack: 1.05 makes the band stand slightly proud of the
        // bills, so their faces do not coincide and flicker.
        AddPart(pack, "Band", engine::PrimitiveType::Cube, {}, {0.25f, 1.05f, 1.05f}, {0.9f, 0.85f, 0.6f});
        // Packs are appended in the order of `places`. Reordering that list in a level would match
        // the stored taken marks to different packs.
        prize.pack.emplace_back(&pack.transform());
        // The pack's own renderer going off is what marks it taken; hiding it then stops a
        // second touch from paying again.
        Zone(pack).onPickup.AddListener(
            [prizeRef = engine::Ref<PrizeMoney>(&prize), packRef = engine::Ref<engine::GameObject>(&pack)] {
                if (!packRef || !prizeRef) return;
                // The renderer must go off before GoldFind, which is not told which pack was
                // touched and so depends on the packs' own state. The object is switched off last.
                if (auto* r = packRef->GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
                prizeRef->GoldFind();
                packRef->SetActive(false);
            });
    }
    return prize;
}

ConsumableObject& PlaceConsumable(engine::Scene& scene, const std::string& key, const engine::Vector3& at) {
    engine::GameObject& o = scene.CreateObject(fmt::format("Consumable {}", key));
    o.transform().SetPosition(at);
    // The crate is 0.8 high and centred at 0.4, so its base rests at the given position. The lid
    // spans 0.79 to 0.85 and overlaps the top a little, leaving no gap.
    AddPart(o, "Crate", engine::PrimitiveType::Cube, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, {0.55f, 0.4f, 0.2f});
    AddPart(o, "Lid", engine::PrimitiveType::Cube, {0, 0.82f, 0}, {0.85f, 0.06f, 0.85f},
            {0.35f, 0.25f, 0.12f});
    auto& item = o.AddComponent<ConsumableObject>();
    item.key = key;
    // The listener runs long after this function returns, so it captures a reference to the
    // component and checks it.
    Zone(o).onPickup.AddListener([itemRef = engine::Ref<ConsumableObject>(&item)] {
        if (itemRef) itemRef->Consume();
    });
    return item;
}

}  // namespace content::markers
