// One numbered gate of a race course. The car driving through it tells the finish (the
// scene object "Finish"), which decides whether the gate counts.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class CheckpointTrigger : public engine::Behaviour {
public:
    // Authored with the course.
    int id = 0;  // this gate's place in the finish's flag list: 0, 1, 2 ... in driving order

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // ---- run time ----
    engine::Ref<engine::GameObject> finishT;  // "Finish", found once; empty when there is none
};
