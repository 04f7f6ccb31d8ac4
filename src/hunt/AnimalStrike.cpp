#include "hunt/AnimalStrike.h"

#include "hunt/EnemyBase.h"
#include "hunt/StrikeTarget.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

using engine::Vector3;

void AnimalStrike::Awake() {
    myTransform = &transform();
    enemy = GetComponent<EnemyBase>();
}

void AnimalStrike::Start() {
    // The walker of whichever controller the animal strikes through.
    if (StrikeTarget* level = enemy ? enemy->Level() : nullptr; level && level->Player()) {
        player = level->Player();
        playerTransform = &player->transform();
    }
}

void AnimalStrike::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (wait > 0) wait -= dt;
    if (warned >= 0) warned += dt;
    if (!enemy || enemy->Dead() || !playerTransform || !player->activeInHierarchy()) {
        warned = -1;  // he got into his car, or it is down: the next charge warns again
        return;
    }
    if (wait > 0) return;

    Vector3 toWalker = playerTransform->position() - myTransform->position();
    toWalker.y = 0;
    const float sqrDistance = toWalker.sqrMagnitude();
    const bool inStrike = sqrDistance <= strikeRange * strikeRange;
    const bool inCharge = sqrDistance <= chargeRange * chargeRange;
    if (!inStrike && !inCharge) {
        if (sqrDistance > 4 * chargeRange * chargeRange) warned = -1;  // he got well away
        return;
    }

    Vector3 heading = myTransform->forward();
    heading.y = 0;
    // Right on top of him counts as facing him.
    if (sqrDistance > 1e-6f && Vector3::Angle(heading, toWalker) > faceAngle) return;

    wait = interval;
    if (warned < 0) {
        // The call, and the run at him he can see coming.
        warned = 0;
        if (engine::AudioSource* roar = call.get()) roar->Play();
        gameObject().SendMessage("Attack", chargeThinkTime);
    } else if (inStrike && warned >= warnSeconds) {
        gameObject().SendMessage("CloserAttack", strikeThinkTime);
    } else {
        gameObject().SendMessage("Attack", chargeThinkTime);
    }
}
