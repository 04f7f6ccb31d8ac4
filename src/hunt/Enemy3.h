// An animal whose authored fields every component may read and change. It looks for the
// walker every 0.1 s, pays for its own corpse and is not frightened by shots.
#pragma once

#include "hunt/EnemyBase.h"
#include "platform/math/Vector3.h"

class Enemy3 final : public EnemyBase {
public:
    Enemy3() : EnemyBase(false) {}

    using EnemyFields::animal;
    using EnemyFields::anims;
    using EnemyFields::attackAnimName;
    using EnemyFields::deathAnimName;
    using EnemyFields::hp;
    using EnemyFields::idle1AnimName;
    using EnemyFields::idle2AnimName;
    using EnemyFields::maxRange;
    using EnemyFields::moneyAward;
    using EnemyFields::Myself;
    using EnemyFields::runAnimName;
    using EnemyFields::runSpeed;
    using EnemyFields::targetPosition;
    using EnemyFields::testDamage;
    using EnemyFields::timethink;
    using EnemyFields::timethinkClosePanic;
    using EnemyFields::timethinkShootPanic;
    using EnemyFields::walkAnimName;
    using EnemyFields::walkSpeed;

    // The same fields as one block, for the builder that makes the animal.
    EnemyFields& Authoring() { return *this; }
    const EnemyFields& Authoring() const { return *this; }

    // Integer damage; the velocity is ignored.
    void ApplyDamage(int damage, const engine::Vector3& velosity);

protected:
    void Collect() override;

private:
    void Shoot();  // nothing calls it: shots frighten only Enemy2 animals
};
