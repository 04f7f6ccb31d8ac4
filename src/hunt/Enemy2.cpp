/*
 * Passes damage to the shared base, and its corpse with the award to the level controller.
 */
#include "hunt/Enemy2.h"

#include "hunt/GameController3.h"

void Enemy2::ApplyDamage(int damage) {
    ApplyDamageCore(damage);
}

void Enemy2::Scare(float maxDistance) {
    // PlayerWithin takes a squared distance: 30 goes in as 900.
    if (hp > 0 && PlayerWithin(maxDistance * maxDistance)) Panic(timethinkShootPanic);
}

void Enemy2::Collect() {
    if (GameController3::Instance) GameController3::Instance->GetAnimal(animal, moneyAward, gameObject());
}
