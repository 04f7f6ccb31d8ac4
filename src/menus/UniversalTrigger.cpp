/*
 * Passes trigger contacts on to the authored event lists when their tag matches.
 */
#include "menus/UniversalTrigger.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void UniversalTrigger::Start() {
    // At the default of false the object switches itself off here, until something else activates
    // it.
    gameObject().SetActive(sceneObjectActiveInStart);
}

bool UniversalTrigger::Counts(const engine::Collider& other) const {
    return enabled() && other.gameObject().CompareTag(tag);
}

void UniversalTrigger::OnTriggerEnter(engine::Collider& other) {
    if (Counts(other)) onTriggerEnter.Invoke();
}

void UniversalTrigger::OnTriggerExit(engine::Collider& other) {
    if (Counts(other)) onTriggerExit.Invoke();
}
