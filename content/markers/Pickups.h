// Pickups a level places on the ground: money packs that pay once for good and collectibles
// that stay taken, each picked up when the walking hunter touches it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "progress/PrefKeys.h"

class ConsumableObject;
class PlayerMoney;
class PrizeMoney;

namespace content::markers {

// The level's money packs, in the order given (the order their "taken" marks are kept in
// under `key`), each paying `prizeAmount` into `wallet`.
PrizeMoney& PlaceMoneyPacks(engine::Scene& scene, PlayerMoney& wallet,
                            const std::vector<engine::Vector3>& places, int prizeAmount,
                            std::string_view key = PrefKeys::MoneyPack);

// A collectible kept under `key` once taken.
ConsumableObject& PlaceConsumable(engine::Scene& scene, const std::string& key, const engine::Vector3& at);

}  // namespace content::markers
