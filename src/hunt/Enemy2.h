// An animal whose authored fields stay its own: only the content builders reach them,
// through Authoring(). It looks for the walker at every fixed step, runs from the player's
// shots through Scare, and hands its corpse to the level controller to pay for.
#pragma once

#include "hunt/EnemyBase.h"

class Enemy2 final : public EnemyBase {
public:
    Enemy2() : EnemyBase(true) {}

    // The authored fields, for the builder that makes the animal (and tests that read them).
    EnemyFields& Authoring() { return *this; }
    const EnemyFields& Authoring() const { return *this; }

    void ApplyDamage(int damage);
    // A shot: alive and strictly closer than maxDistance to the walker, it panics.
    void Scare(float maxDistance);

protected:
    void Collect() override;
};
