// The tutorial's eyes on what the level does by itself: the car's display coming up the
// first time the hunter sits in, the tutorial's animal falling, and its kill collected (the
// animal leaves the level). Each runs its event list once.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class EnemyBase;

class TutorialWatch : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<engine::GameObject> carGui;  // shown when the hunter has boarded
    engine::Ref<EnemyBase> animal;           // the animal of the tutorial
    engine::EventList<> onBoarded, onKilled, onCollected;

    // ---- run time ----
    bool boarded = false, killed = false, collected = false;

    void Update() override;
    void DumpState(DumpFields& out) const override;
};
