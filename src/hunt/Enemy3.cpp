/*
 * Takes damage through the shared base and settles its own corpse: money first, then the message
 * to the spawn points, then the kill count.
 */
#include "hunt/Enemy3.h"

#include "hunt/GameController3.h"
#include "hunt/SpawnPoints.h"
#include "hunt/Stats.h"

void Enemy3::ApplyDamage(int damage, const engine::Vector3& /*velosity*/) {
    ApplyDamageCore(damage);
}

void Enemy3::Shoot() {
    if (hp > 0) Panic(timethinkShootPanic);
}

void Enemy3::Collect() {
    GameController3* level = GameController3::Instance.get();
    // Without a controller nothing is paid or counted; spawn points and statistics are each
    // optional.
    if (!level) return;
    level->PlayerReward(moneyAward);
    if (level->animalSpawnPoints)
        level->animalSpawnPoints->gameObject().SendMessage("Resurrection",
                                                           engine::Ref<engine::GameObject>(&gameObject()));
    if (level->stats) level->stats->Kill(animal);
}
