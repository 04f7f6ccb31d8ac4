/*
 * Reacts to two messages an animal sends, one to settle its death and one to move it once it is
 * back. The names registered in Names are what ties those messages to the methods.
 */
#include "content/hunt/ClassicAward.h"

#include "hunt/EnemyBase.h"
#include "hunt/GUIController2.h"
#include "hunt/GameController2.h"
#include "hunt/SpawnPoints.h"
#include "hunt/Stats.h"
#include "progress/PlayerMoney.h"

namespace content {

namespace {
const engine::Color kRewardGold{1, 0.85f, 0.3f, 1};
}

const engine::NameTable* ClassicAward::Names() const {
    static const auto table = engine::NameTable::Of<ClassicAward>([](auto& t) {
        t.Message("OnDead", &ClassicAward::OnDead);
        t.Message("Resurrection", &ClassicAward::Resurrection);
    });
    return &table;
}

void ClassicAward::OnDead() {
    GameController2* level = GameController2::Instance.get();
    // Without a controller nothing else happens either: no respawn is asked for and no kill is
    // counted.
    if (!level) return;
    level->PlayerReward(moneyAward);
    // The text shows the wallet's balance, read after the reward call, not the size of the award.
    if (display)
        if (auto* wallet = level->GetComponent<PlayerMoney>())
            display->ShowMoney(std::to_string(wallet->GetMoney()), kRewardGold);
    if (spawnPoints) spawnPoints->Resurrection(gameObject());
    if (stats)
        if (auto* animal = GetComponent<EnemyBase>()) stats->Kill(animal->Species());
}

void ClassicAward::Resurrection() {
    // With no known hunter to measure from, the animal stays where it is.
    auto* animal = GetComponent<EnemyBase>();
    if (animal && spawnPoints && animal->playerTransform)
        transform().SetPosition(spawnPoints->GetFarSpawnPoint(*animal->playerTransform));
}

}  // namespace content
