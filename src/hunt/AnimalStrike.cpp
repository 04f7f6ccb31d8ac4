#include "hunt/AnimalStrike.h"

#include "hunt/EnemyBase.h"
#include "hunt/GameController3.h"
#include "platform/engine/Engine.h"

using engine::Vector3;

void AnimalStrike::Awake() {
    myTransform = &transform();
    enemy = GetComponent<EnemyBase>();
}

void AnimalStrike::Start() {
    if (GameController3::Instance && GameController3::Instance->Player()) {
        player = GameController3::Instance->Player();
        playerTransform = &player->transform();
    }
}

void AnimalStrike::FixedUpdate() {
    if (wait > 0) wait -= engine::Time::fixedDeltaTime();
    if (wait > 0 || !enemy || enemy->Dead() || !playerTransform || !player->activeInHierarchy()) return;

    Vector3 toWalker = playerTransform->position() - myTransform->position();
    toWalker.y = 0;
    const float sqrDistance = toWalker.sqrMagnitude();
    const bool inStrike = sqrDistance <= strikeRange * strikeRange;
    const bool inCharge = sqrDistance <= chargeRange * chargeRange;
    if (!inStrike && !inCharge) return;

    Vector3 heading = myTransform->forward();
    heading.y = 0;
    // Right on top of him counts as facing him.
    if (sqrDistance > 1e-6f && Vector3::Angle(heading, toWalker) > faceAngle) return;

    wait = interval;
    if (inStrike)
        gameObject().SendMessage("CloserAttack", strikeThinkTime);
    else
        gameObject().SendMessage("Attack", chargeThinkTime);
}
