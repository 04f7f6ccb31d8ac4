/*
 * Passes a trigger contact on to onPickup when the collider has the wanted tag.
 */
#include "content/markers/PickupZone.h"

#include "platform/physics/Collider.h"

namespace content::markers {

void PickupZone::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(tag)) onPickup.Invoke();
}

}  // namespace content::markers
