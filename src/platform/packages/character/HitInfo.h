// What a bullet tells the thing it struck, with the "OnHit" message. A plain number (a
// script's `send PATH OnHit 100`) arrives as that much damage. Handlers take it by value,
// `void OnHit(HitInfo hit)`: the message table builds it afresh from a number.
#pragma once

#include "platform/math/Vector3.h"

namespace engine {

struct HitInfo {
    float damage = 50;   // hit points taken
    Vector3 point;       // world point struck
    Vector3 normal;      // surface normal there, facing the shooter
    float distance = 0;  // world units from the shooter's eye

    HitInfo() = default;
    explicit HitInfo(float damageTaken) : damage(damageTaken) {}
};

}  // namespace engine
