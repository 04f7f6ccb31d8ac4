/*
 * Passes a collider's enabling, disabling and destruction on to the body registry. Joining
 * requires the physics service, while leaving is skipped when there is none.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BodyRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return Terrain() ? nullptr : BodyRegistry::RigidbodyOf(*this);
}

void Collider::OnEnable() {
    Physics::Require().Bodies().Note(*this);
}

void Collider::OnDisable() {
    if (Physics* p = Physics::Current()) p->Bodies().Leave(*this);
}

void Collider::OnDestroy() {
    // Set even when no physics service remains to be told.
    gone = true;
    if (Physics* p = Physics::Current()) p->Bodies().Leave(*this);
}

}  // namespace engine
