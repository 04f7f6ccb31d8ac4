#include "hunt/Damage.h"

// Touching a damageable part has no effect of its own.
void Damage::OnTriggerEnter(engine::Collider& /*other*/) {}
