/*
 * Race code calls in here, and the scene objects are switched on or off to match. Pausing and the
 * time-is-out menu both go through Freeze, which stops sound and game time together, and both hide
 * the pedals. Status text goes through SetStatus, which does nothing if the line or its Text is
 * absent.
 */
#include "race/GUIController.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "race/Timer.h"

namespace {

void Set(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Holds no count of callers: any unfreezing call sets the time scale to 1, whatever it was before.
void Freeze(bool frozen) {
    engine::AudioListener::SetPause(frozen);
    engine::Time::SetTimeScale(frozen ? GUIController::kPausedTimeScale : 1);
}

}  // namespace

void GUIController::ShowPauseItems(bool on) {
    // Only the children are switched; the menuPause object keeps its own state.
    if (!menuPause) return;
    for (engine::Transform* child : menuPause->transform().Children())
        child->gameObject().SetActive(on);
}

void GUIController::Paused() {
    Freeze(true);
    ShowPauseItems(true);
    Set(pedals, false);
    // Raised last, so listeners find the menu up and time already slowed.
    onPaused.Invoke();
}

void GUIController::Unpaused() {
    Freeze(false);
    ShowPauseItems(false);
    Set(pedals, true);
    onUnpaused.Invoke();
}

void GUIController::ShowMissionTimeIsOut() {
    Freeze(true);
    Set(pedals, false);
    Set(menuTimeIsOut, true);
}

void GUIController::HideMissionTimeIsOut() {
    Freeze(false);
    Set(pedals, true);
    Set(menuTimeIsOut, false);
}

void GUIController::StartCountdown() {
    Set(countdown, true);
}

// Shows the timer and gives it its limit, but does not start the clock; RaceSession calls
// StartTimer itself.
void GUIController::SetTimer(float outTime) {
    Set(timerT, true);
    if (timerT)
        if (auto* timer = timerT->GetComponent<Timer>()) timer->outTime = outTime;
}

void GUIController::MissionComplete() {
    ShowWinLabels();
    Invoke("HideWinLabels", 5);
}

void GUIController::ShowWinLabels() {
    Set(labelYouWinT, true);
}

// Clears the timer and status line along with the label, so all three go 5 seconds after
// MissionComplete.
void GUIController::HideWinLabels() {
    Set(labelYouWinT, false);
    Set(timerT, false);
    Set(missionStatus, false);
}

void GUIController::SetStatus(const std::string& text) {
    if (!missionStatus) return;
    if (auto* t = missionStatus->GetComponent<engine::Text>()) t->text = text;
}

// Keeps both parts for UpdateMissionStatus. "Gates" and "of 5" show "Gates 0 of 5", and a later
// value "2" gives "Gates 2 of 5". Two empty parts blank the line.
void GUIController::SetMissionString(const std::string& preface, const std::string& epilogue) {
    prefaceStr = preface;
    epilogueStr = epilogue;
    SetStatus(preface.empty() && epilogue.empty() ? std::string() : preface + " 0 " + epilogue);
}

// Leaves the kept preface and epilogue alone, so the next UpdateMissionStatus replaces this
// message with them.
void GUIController::SetMissionString(const std::string& message) {
    SetStatus(message);
}

void GUIController::UpdateMissionStatus(const std::string& value) {
    SetStatus(prefaceStr + " " + value + " " + epilogueStr);
}

const engine::NameTable* GUIController::Names() const {
    static const auto table = engine::NameTable::Of<GUIController>([](auto& t) {
        t.Message("HideWinLabels", &GUIController::HideWinLabels);
        t.Message("RaceOver", &GUIController::RaceOver);
        t.Message("Paused", &GUIController::Paused);
        t.Message("Unpaused", &GUIController::Unpaused);
    });
    return &table;
}
