/*
 * Places the figure on its spawn point, then turns it each frame by a smoothed drag input.
 */
#include "garage/RotatePlayer.h"

#include "platform/engine/Engine.h"
#include "platform/input/VirtualAxes.h"
#include "platform/math/Mathf.h"

void RotatePlayer::Start() {
    if (spawnPoint) transform().SetPositionAndRotation(spawnPoint->position(), spawnPoint->rotation());
}

void RotatePlayer::Update() {
    const float axis = engine::VirtualAxes::GetAxis("CNMouseX");
    const float input = (axis > 0.1f || axis < -0.1f) ? engine::Mathf::Clamp(axis, -1.0f, 1.0f) : 0.0f;
    rotate = input;
    // At 0.02 s per frame this closes a tenth of the gap, so the turn fades out after the drag.
    mRotate = engine::Mathf::Lerp(mRotate, input, engine::Time::deltaTime() * 5);
    transform().Rotate(engine::Vector3{0, mRotate * speedRotate, 0});
}
