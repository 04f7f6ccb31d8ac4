// The flash at the muzzle when a shot goes off: its `flash` child shown for a few frames
// each time the weapon's shot count moves, turned a little each time so no two look alike.
#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {

class MuzzleFlash : public Behaviour {
public:
    // Authored with the rifle's model.
    std::function<int()> shotsFired;  // the weapon's count of shots; empty or 0 never flashes
    Ref<GameObject> flash;            // hidden between shots
    float duration = 0.06f;           // seconds shown

    void Start() override;
    void LateUpdate() override;

private:
    // ---- run-time ----
    int seen = 0;
    float shownFor = -1;
};

}  // namespace engine
