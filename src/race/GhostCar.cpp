/*
 * Start loads the run from the store, and Update places the car on it by elapsed time rather than
 * by physics.
 */
#include "race/GhostCar.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "progress/Prefs.h"

void GhostCar::Start() {
    startTime = engine::Time::timeSinceLevelLoad();
    engine::PrefStore* store = Prefs::Store();
    if (store && store->HasKey(ghostKey)) {
        if (auto decoded = ghost::Decode(store->GetString(ghostKey)))
            run = std::move(*decoded);
        else
            engine::Debug::LogWarning("The stored ghost run does not read; no ghost this time");
    }
    // A missing key, unreadable text and an empty stored run all end here.
    if (run.empty()) gameObject().SetActive(false);
}

// With startDelay 3, a frame 5 s after Start shows the pose from 2 s into the run.
void GhostCar::Update() {
    // Before its first sample (the countdown) it waits where the run began.
    const GhostSample s = ghost::At(run, engine::Time::timeSinceLevelLoad() - startTime - startDelay);
    // Only the heading is recorded, so the ghost stays level on slopes.
    transform().SetPositionAndRotation(s.position, engine::Quaternion::Euler(0, s.yaw, 0));
}
