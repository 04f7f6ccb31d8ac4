#include "hunt/GPSArrow.h"

void GPSArrow::Start() {
    offsetRotation = transform().rotation();
}

// Late, so that the followed object has moved for this frame.
void GPSArrow::LateUpdate() {
    const engine::Transform* followed = player.get();
    if (!followed) return;
    const engine::Vector3 at = followed->position();
    transform().SetPositionAndRotation({at.x, at.y + kHeight, at.z}, followed->rotation() * offsetRotation);
}
