// How an animal of the older level pays: the animals answer to the newer controller alone,
// so in a level run by GameController2 this sits beside each one, pays its award through
// that controller when the corpse is collected, flashes the money on the display, counts the
// kill and brings the animal back on the spawn point farthest from the hunter.
#pragma once

#include "platform/engine/Engine.h"

class GUIController2;
class SpawnPoints;
class Stats;

namespace content {

class ClassicAward : public engine::Behaviour {
public:
    int moneyAward = 0;                   // the species' award, as the animal itself carries it
    engine::Ref<GUIController2> display;  // its money text flashes on a reward
    engine::Ref<SpawnPoints> spawnPoints;
    engine::Ref<Stats> stats;  // counts the kill

    void OnDead();        // sent by the animal when its corpse is collected
    void Resurrection();  // sent by the animal when it is back
    const engine::NameTable* Names() const override;
};

}  // namespace content
