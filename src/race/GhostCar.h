// The ghost of a course's best run: a see-through car that drives the stored run beside the
// player from the start. Without a stored run its object switches itself off.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "race/GhostTrack.h"

class GhostCar : public engine::Behaviour {
public:
    // Authored with the level.
    std::string ghostKey;  // the store key of the run
    float startDelay = 0;  // seconds it waits on the start, as the car does for the countdown

    void Start() override;
    void Update() override;

private:
    // ---- run time ----
    std::vector<GhostSample> run;
    float startTime = 0;  // seconds since the level loaded when it started
};
