// What is authored with an animal: species, clips, speeds, think times, health and award.
// Enemy3 shows these to every other component; Enemy2 keeps them to itself and only the
// content builders reach them.
#pragma once

#include "hunt/Animal.h"
#include "platform/animation/ClipName.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

// Aligned so that what the herd reads every frame (the first 28 bytes) lies on one cache line.
struct alignas(32) EnemyFields {
    // What the herd reads every frame, and the distance check besides, comes first, together.
    float hp = 100;                         // health; 0 or below is dead
    float timethink = 0;                    // seconds to the next decision; 0 decides in the first frame
    float walkSpeed = 3;                    // world units per second while the walk clip is current
    float runSpeed = 5;                     // world units per second while the run clip is current
    engine::Vector3 targetPosition;         // where it is heading; every decision overwrites it
    int testDamage = 0;                     // above 0: applied at the next distance check, then reset
    Animal animal = Animal::rabbit;         // species, also its text in analytics events
    float timethinkShootPanic = 10;         // think time of a panic caused by a shot
    engine::Ref<engine::Transform> Myself;  // the child carrying the clip player
    float timethinkClosePanic = 6;          // think time of a panic caused by the player coming close
    int maxRange = 20;                      // world units below which the player makes it panic
    int moneyAward = 10000;                 // money paid when the corpse is collected
    // The square random targets are drawn from, in whole world units. Authored per animal for
    // Enemy2; Enemy3 never exposes them, so its square stays the whole 1000 x 1000 map.
    int minWorldX = 0;
    // The clip names are shared texts, a pointer each: every animal of a species holds the
    // same ones, so a herd holds each name (and the list) once.
    engine::ClipList anims;          // the clips a decision draws from; at least one
    engine::ClipName idle1AnimName;  // the two idle clips: an idle animal stands still
    engine::ClipName idle2AnimName;
    engine::ClipName walkAnimName;
    engine::ClipName runAnimName;  // also panic and the charge
    engine::ClipName deathAnimName = DefaultDeath();
    engine::ClipName attackAnimName;  // the close strike

    // The rest of the square random targets are drawn from (its first edge is above, where it
    // fills the gap before the clip names).
    int minWorldZ = 0;
    int maxWorldX = 1000;
    int maxWorldZ = 1000;

private:
    // One "death" for every new record, rather than a text of its own each.
    static const engine::ClipName& DefaultDeath() {
        static const engine::ClipName name("death");
        return name;
    }
};
