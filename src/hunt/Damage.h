// A marker of a damageable part: it names the part's root object and reacts to nothing.
#pragma once

#include "platform/engine/Engine.h"

class Damage : public engine::Behaviour {
public:
    // Authored with the object.
    engine::Ref<engine::GameObject> rootObject;  // the object the damaged part belongs to

    void OnTriggerEnter(engine::Collider& other) override;
};
