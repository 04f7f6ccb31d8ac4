// A collectible that can be taken once for good: once consumed it stays gone in every later
// run of the level.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

class ConsumableObject : public engine::Behaviour {
public:
    // Authored with the level.
    std::string key;            // store key of this object, a bool
    bool defaultValue = false;  // counts as consumed while the key is absent

    void Start() override;
    // Bound to the object's pickup event.
    void Consume();

    // ---- run time ----
    bool consumed = false;
};
