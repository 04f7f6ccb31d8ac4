// The money packs of a level: each pays once and stays taken in every later run. Which packs
// are left is kept under `key` ("moneyPack" for the first level) as one character per pack,
// "1" still there, "0" taken.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "progress/PrefKeys.h"

class PlayerMoney;

class PrizeMoney : public engine::Behaviour {
public:
    // Authored with the level.
    int prizeAmount = 0;                   // money paid for one pack
    engine::Ref<PlayerMoney> money;        // the wallet that receives it
    std::string key{PrefKeys::MoneyPack};  // store key of the taken marks: one per level
    std::vector<engine::Ref<engine::Transform>>
        pack;  // the packs in a fixed order, each with a mesh renderer

    void Awake() override;
    // Bound to the packs' pickup events, which first switch off the picked pack's renderer.
    void GoldFind();

    // ---- run time ----
    std::string moneyPack;  // one character per pack, in the order of `pack`

private:
    void Store() const;
};
