// A level's heads-up display controller: pauses and resumes the game for the pause menu,
// raises and lowers the time-is-out menu, shows the start countdown and the mission timer,
// the win label for a few seconds, and the mission status line. Sits on the object named
// "GUIController".
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class GUIController : public engine::Behaviour {
public:
    static constexpr float kPausedTimeScale = 1e-9f;  // nearly stopped, never 0

    // Authored with the scene; any may be empty.
    engine::Ref<engine::GameObject> pedals;         // hidden while paused or out of time
    engine::Ref<engine::GameObject> menuPause;      // its direct children are the pause menu
    engine::Ref<engine::GameObject> menuTimeIsOut;  // the time-is-out menu
    engine::Ref<engine::GameObject> countdown;      // the start countdown
    engine::Ref<engine::GameObject> timerT;         // the mission timer, with its Timer
    engine::Ref<engine::GameObject> missionStatus;  // the status line, with a Text
    engine::Ref<engine::GameObject> labelYouWinT;   // the win label
    engine::EventList<> onPaused, onUnpaused;       // after the pause menu goes up or down

    void Paused();
    void Unpaused();
    void ShowMissionTimeIsOut();
    void HideMissionTimeIsOut();
    void StartCountdown();
    void SetTimer(float outTime);
    void MissionComplete();
    void ShowWinLabels();
    void HideWinLabels();
    void SetMissionString(const std::string& preface, const std::string& epilogue);
    void SetMissionString(const std::string& message);
    void UpdateMissionStatus(const std::string& value);
    void RaceOver() {}

    const engine::NameTable* Names() const override;

private:
    void SetStatus(const std::string& text);
    void ShowPauseItems(bool on);

    // ---- run time ----
    std::string prefaceStr, epilogueStr;  // around the value in the status line
};
