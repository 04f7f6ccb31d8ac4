/*
 * Moves the tutorial along by switching scene objects and hint dialogs, one method per event in
 * the level. Most steps hide the dialog of the phase just done, show the next one and enable what
 * the player needs then. All dialogs share showTutor and tutorialPhase, so the old one has to be
 * hidden before the new one is shown. Each show and each effective hide is logged and sent to
 * analytics.
 */
#include "tutorial/Tutorial_1.h"

#include <fmt/format.h>

#include "hunt/GameController3.h"
#include "platform/engine/Engine.h"
#include "platform/packages/joystick/Joystick.h"
#include "platform/system/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

void Set(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void Report(int phase, const char* what) {
    engine::Debug::Log(fmt::format("phase {} {}", phase, what));
    if (auto* a = engine::Engine::Current().GetService<engine::Analytics>())
        a->CustomEvent(fmt::format("Tutorial Game Phase {} {}", phase, what));
}

}  // namespace

void Tutorial_1::Awake() {
    Instance = this;
}

void Tutorial_1::Start() {
    for (auto& o : disabledObjects)
        Set(o, false);
    // Marks that nothing has been shown yet; the field's initial 0 would read as the first dialog.
    tutorialPhase = -1;
}

void Tutorial_1::Switch(int phase, bool on) {
    // The negative phases are states, not indexes; cast to size_t they would become huge. The two
    // lists are checked separately, so a phase may have a dialog without an arrow.
    if (phase < 0) return;
    const auto i = static_cast<size_t>(phase);
    if (i < tutorDlg.size()) Set(tutorDlg[i], on);
    if (i < tutorArrow.size()) Set(tutorArrow[i], on);
}

void Tutorial_1::ShowTutor(int phase) {
    showTutor = true;
    Switch(phase, true);
    tutorialPhase = phase;
    Report(phase, "started");
}

// Ignored while no dialog is up, so a repeated call reports no second completion. It does not
// compare phase with tutorialPhase: the caller must name the dialog that is showing.
void Tutorial_1::HideTutor(int phase) {
    if (!showTutor) return;
    showTutor = false;
    tutorialPhase = -2;
    Report(phase, "completed");
    Switch(phase, false);
}

void Tutorial_1::GenericTutorial(int num) {
    StartCoroutine(ShowLater(num));
}

engine::Routine Tutorial_1::ShowLater(int num) {
    co_await engine::WaitForSeconds(2);
    ShowTutor(num);
}

void Tutorial_1::PlayerEnterCarFirst() {
    Set(gasButton, true);
    ShowTutor(0);
}

void Tutorial_1::StopCar() {
    if (brakeButton)
        if (auto* b = brakeButton->GetComponent<engine::Button>()) b->interactable = false;
    // The order matters: hiding 1 after showing 2 would clear showTutor and set the phase to -2
    // with dialog 2 still on screen.
    HideTutor(1);
    ShowTutor(2);
    Set(exitCarButton, true);
    Set(zone3, true);
    Set(zone2, false);
}

void Tutorial_1::ExitCar() {
    Set(stopCarTrigger, false);
    Set(stopTpsTrigger, true);
    Set(miniMap, true);
}

void Tutorial_1::KillAnimal() {
    HideTutor(9);
    ShowTutor(10);
    if (joystick)
        if (auto* stick = joystick->GetComponent<engine::Joystick>()) stick->Hide(false);
    Set(zone4, true);
    Set(zone3, false);
}

// Dialog 11 goes now and 12 follows two seconds later; the objects below switch at once, without
// waiting for it.
void Tutorial_1::GetAnimal() {
    HideTutor(11);
    GenericTutorial(12);
    Set(animalTrigger, false);
    Set(zone5, true);
    Set(zone4, false);
    // Moved first and switched on after, so the zone is not active at its authored place
    // beforehand. Without a known car it comes on where it was authored.
    if (finalTrigger) {
        // Where the car stands now: the hunter walks back to it.
        if (GameController3::Instance && GameController3::Instance->playerCar)
            finalTrigger->transform().SetPosition(
                GameController3::Instance->playerCar->transform().position());
        finalTrigger->SetActive(true);
    }
    Set(money, true);
    Set(score, true);
    Set(table, true);
}

void Tutorial_1::PlayerEnterCarFinal() {
    Set(finalTrigger, false);
    Set(gasButton, false);
    Set(brakeButton, false);
    Set(exitCarButton, false);
}

void Tutorial_1::TouchAreaHighlight() {
    if (touchArea) touchArea->color = {0, 0, 0, 0.5f};
}

// Makes these steps callable by name. The strings are separate from the methods, so renaming a
// method must leave its string as callers know it.
const engine::NameTable* Tutorial_1::Names() const {
    static const auto table = engine::NameTable::Of<Tutorial_1>([](auto& t) {
        t.Message("ShowTutor", &Tutorial_1::ShowTutor);
        t.Message("HideTutor", &Tutorial_1::HideTutor);
        t.Message("PlayerEnterCarFirst", &Tutorial_1::PlayerEnterCarFirst);
        t.Message("StopCar", &Tutorial_1::StopCar);
        t.Message("ExitCar", &Tutorial_1::ExitCar);
        t.Message("KillAnimal", &Tutorial_1::KillAnimal);
        t.Message("GetAnimal", &Tutorial_1::GetAnimal);
        t.Message("PlayerEnterCarFinal", &Tutorial_1::PlayerEnterCarFinal);
    });
    return &table;
}

void Tutorial_1::DumpState(DumpFields& out) const {
    out.emplace_back("tutorialPhase", std::to_string(tutorialPhase));
    out.emplace_back("showTutor", showTutor ? "true" : "false");
}
