// The mission timer: the time left of timeToWin since it was started, shown on a text of
// its own object as minutes and seconds while it runs.
#pragma once

#include "platform/engine/Behaviour.h"

class Timer : public engine::Behaviour {
public:
    // Authored with the scene.
    float timeToWin = 60;  // seconds

    // ---- run time ----
    float outTime = 0;    // handed over by the HUD controller; not read further
    float startTime = 0;  // seconds since the level loaded when started
    float timeLeft = 0;   // the last SaveTime

    void StartTimer();
    float GetTime() const;  // timeToWin minus the seconds since the start
    void SaveTime();

    void Update() override;
};
