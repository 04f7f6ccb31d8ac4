/*
 * A race moves from waiting to started to over. Start prepares the display with the car's controls
 * off, Update waits out holdSeconds and calls Go, and then each frame may record a sample. The
 * race ends either in Update, when the timer runs out, or in RaceOver, when the finish reports in;
 * `over` lets only the first of them count. A new best stores its time and its recorded run, which
 * GhostCar can replay.
 */
#include "race/RaceSession.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "progress/Prefs.h"
#include "race/FinishTrigger.h"
#include "race/GUIController.h"
#include "race/GameCarList.h"
#include "race/Timer.h"

std::string RaceSession::TimeText(float seconds) {
    // Rounded once to whole hundredths before splitting, so carries work: 59.996 becomes 6000 and
    // prints 1:00.00, not 0:60.00. Negative times print as 0:00.00.
    const int hundredths = static_cast<int>(std::lround(std::max(0.0f, seconds) * 100));
    return fmt::format("{}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void RaceSession::Start() {
    if (engine::VehicleCamera* camera = chaseCamera.get())
        if (engine::GameObject* car = cars ? cars->Chosen() : nullptr) camera->target = &car->transform();
    if (gui) {
        gui->StartCountdown();
        if (finish) gui->SetMissionString("Gates", fmt::format("of {}", finish->checkpoint.size()));
    }
    if (finish)
        finish->onGatePassed.AddListener([self = engine::Ref<RaceSession>(this)] {
            // The listener holds a Ref and tests it, because the event belongs to the finish and
            // may fire after this session is gone.
            if (self && self->gui && self->finish)
                self->gui->UpdateMissionStatus(std::to_string(self->finish->PassedCount()));
        });
    if (finishPanel) finishPanel->SetActive(false);
    Control(false);
    // With no hold the race starts here instead of waiting for the first Update.
    if (holdSeconds <= 0) Go();
}

void RaceSession::Go() {
    started = true;
    // Elapsed counts from here, so the hold is not part of the result or of the sample times.
    startTime = engine::Time::timeSinceLevelLoad();
    if (timer) timer->StartTimer();
    if (gui && timer) gui->SetTimer(timer->timeToWin);
    Control(true);
}

// The car is looked up on each call; with no chosen car or no DriveController nothing happens.
void RaceSession::Control(bool on) {
    if (engine::GameObject* car = cars ? cars->Chosen() : nullptr)
        if (auto* drive = car->GetComponent<engine::DriveController>()) drive->controlEnabled = on;
}

float RaceSession::Elapsed() const {
    return engine::Time::timeSinceLevelLoad() - startTime;
}

void RaceSession::Record() {
    engine::GameObject* car = cars ? cars->Chosen() : nullptr;
    // Stopping at kMaxSamples keeps the run within what Decode accepts; a longer one would be
    // rejected whole.
    if (!car || Elapsed() < nextSample || run.size() >= ghost::kMaxSamples) return;
    // Counted from the sample just taken, so after a slow frame the later samples shift instead of
    // bunching up to catch up.
    nextSample = Elapsed() + sampleEvery;
    run.push_back({Elapsed(), car->transform().position(), car->transform().eulerAngles().y});
}

void RaceSession::Update() {
    if (over) return;
    if (!started) {
        // Measured from the level load, not from this object's Start.
        if (engine::Time::timeSinceLevelLoad() >= holdSeconds) Go();
        return;
    }
    Record();
    if (timer && timer->GetTime() <= 0) {
        over = true;
        engine::Debug::Log("Race: time is out");
        Park();
        if (gui) gui->ShowMissionTimeIsOut();
    }
}

void RaceSession::Park() {
    Control(false);
}

void RaceSession::RaceOver() {
    if (over || !started) return;  // the finish says it again on every arrival
    over = true;
    const float time = Elapsed();
    // Adds the pose at the line only if a sample is due. It has to come before Encode below.
    Record();
    engine::PrefStore* store = Prefs::Store();
    const float best = store ? store->GetFloat(BestKey(course), 0) : 0;
    // A best of 0 means none is stored, so any time wins. An equal time does not replace the old
    // one.
    const bool better = best <= 0 || time < best;
    // Time and run are written together, so the ghost is the run that set the best time.
    if (better && store) {
        store->SetFloat(BestKey(course), time);
        store->SetString(GhostKey(course), ghost::Encode(run));
    }
    engine::Debug::Log(fmt::format("Race: finished in {}{}", TimeText(time), better ? ", a new best" : ""));
    if (resultTxt)
        resultTxt->text = better ? fmt::format("Time {}\nA new best time!", TimeText(time))
                                 : fmt::format("Time {}\nBest {}", TimeText(time), TimeText(best));
    if (timer) timer->SetEnabled(false);  // the clock stops where the car crossed the line
    if (finishPanel) finishPanel->SetActive(true);
    if (gui) {
        gui->MissionComplete();
        if (gui->pedals) gui->pedals->SetActive(false);  // the panel's buttons, not the pedals, now
    }
    Park();
}

// FinishTrigger sends "RaceOver" as a string, which has to match this entry.
const engine::NameTable* RaceSession::Names() const {
    static const auto table =
        engine::NameTable::Of<RaceSession>([](auto& t) { t.Message("RaceOver", &RaceSession::RaceOver); });
    return &table;
}
