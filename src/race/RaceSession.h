// One try at a course, on the "GUIController" object beside the HUD controller: it starts
// the countdown and the clock, keeps the gate count in the status line, ends the try when the
// clock runs out, and on the first "RaceOver" shows the time against the course's best,
// stores a better one with the run for the ghost, and parks the car.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "race/GhostTrack.h"

class FinishTrigger;
class GameCarList;
class GUIController;
class Timer;

namespace engine {
class VehicleCamera;
}

class RaceSession : public engine::Behaviour {
public:
    // Authored with the level.
    std::string course;  // names the stored best time ("RaceBest_" + course) and run ("RaceGhost_" + course)
    engine::Ref<GUIController> gui;
    engine::Ref<Timer> timer;  // the time limit, counting down
    engine::Ref<FinishTrigger> finish;
    engine::Ref<GameCarList> cars;                   // the car on the start is the one timed and recorded
    engine::Ref<engine::GameObject> finishPanel;     // shown at the finish
    engine::Ref<engine::Text> resultTxt;             // the time and the best, on the panel
    float sampleEvery = 0.1f;                        // seconds between the ghost's samples
    float holdSeconds = 0;                           // the car waits this long for the countdown's go
    engine::Ref<engine::VehicleCamera> chaseCamera;  // pointed at the car on the start

    static std::string BestKey(const std::string& course) { return "RaceBest_" + course; }
    static std::string GhostKey(const std::string& course) { return "RaceGhost_" + course; }
    static std::string TimeText(float seconds);  // "1:05.32"

    void RaceOver();
    bool Over() const { return over; }

    void Start() override;
    void Update() override;
    const engine::NameTable* Names() const override;

private:
    float Elapsed() const;
    void Record();
    void Park();
    void Go();
    void Control(bool on);

    // ---- run time ----
    float startTime = 0;   // seconds since the level loaded
    bool started = false;  // the countdown's go has come: the clock runs
    bool over = false;     // finished or out of time: later arrivals change nothing
    std::vector<GhostSample> run;
    float nextSample = 0;
};
