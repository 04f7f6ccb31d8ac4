// Poses a walking figure from how far it actually moves: the "Walk" and "Run" rules of the
// PoseRig on the same object advance one pass per `strideLength` of ground covered, blended by
// speed, and "Idle" plays by the clock while it stands. For figures whose motion comes from
// elsewhere (a character motor), so the feet never slide whatever the speed.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/math/Vector3.h"

namespace engine {

class PoseRig;

class StrideAnimator : public Behaviour {
public:
    // Authored with the figure.
    float walkStride = 1.6f;  // world units covered by one pass of "Walk" (two steps)
    float runStride = 2.6f;   // world units covered by one pass of "Run"
    float walkSpeed = 1.5f;   // world units per second at which "Walk" is fully on
    float runSpeed = 5.5f;    // world units per second at which "Run" has taken over
    float idleLength = 3;     // seconds of one pass of "Idle"
    float smoothing = 8;      // 1/s: how fast the blend follows the speed

    void Awake() override;
    void LateUpdate() override;

    float Speed() const { return speed; }  // smoothed ground speed, world units per second

private:
    // ---- run-time ----
    PoseRig* rig = nullptr;
    Vector3 last;
    bool placed = false;
    float speed = 0;
    float walkPlace = 0, runPlace = 0, idlePlace = 0;
};

}  // namespace engine
