/*
 * Turns the ground covered since the last frame into a smoothed speed, and that into the weights
 * of three clips handed to the rig. The position is remembered even when there is no rig or no
 * time has passed, so a later step never spans several frames. The three weights add up to 1.
 */
#include "platform/animation/StrideAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/PoseRig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

void StrideAnimator::Awake() {
    rig = gameObject().GetComponent<PoseRig>();
}

void StrideAnimator::LateUpdate() {
    float dt = Time::deltaTime();
    Vector3 at = transform().position();
    // The first frame has no earlier position to measure from.
    Vector3 step = placed ? at - last : Vector3{};
    last = at;
    placed = true;
    if (!rig || dt <= 0) return;
    // A teleport or a car ride is not a stride.
    float moved = std::sqrt(step.x * step.x + step.z * step.z);
    if (moved > 2) moved = 0;
    float k = 1 - std::exp(-smoothing * dt);
    speed += (moved / dt - speed) * k;

    // With the defaults, speed 3.5 gives (3.5 - 1.5) / 4 = 0.5: half Walk, half Run, no Idle.
    float run = std::clamp((speed - walkSpeed) / std::max(runSpeed - walkSpeed, 0.01f), 0.0f, 1.0f);
    float moving = std::clamp(speed / std::max(walkSpeed, 0.01f), 0.0f, 1.0f);
    walkPlace = std::fmod(walkPlace + moved / walkStride, 1.0f);
    runPlace = std::fmod(runPlace + moved / runStride, 1.0f);
    idlePlace = std::fmod(idlePlace + dt / idleLength, 1.0f);
    const PoseRig::Sample playing[] = {
        {"Idle", idlePlace, 1 - moving},
        {"Walk", walkPlace, moving * (1 - run)},
        {"Run", runPlace, moving * run},
    };
    rig->Apply(playing);
}

}  // namespace engine
