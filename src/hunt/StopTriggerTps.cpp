/*
 * Compares the tag of the collider's root, so a touch by any child counts.
 */
#include "hunt/StopTriggerTps.h"

#include "platform/physics/Collider.h"

void StopTriggerTps::OnTriggerEnter(engine::Collider& other) {
    if (other.transform().root().gameObject().CompareTag(playerTpsTag)) gameObject().SetActive(false);
}
