/*
 * Copies the target's pose outright, with no offset or smoothing.
 */
#include "vehicle/CamFixTo.h"

#include "platform/engine/GameObject.h"

void CamFixTo::LateUpdate() {
    if (target) transform().SetPositionAndRotation(target->position(), target->rotation());
}
