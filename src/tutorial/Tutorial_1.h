// The guided first hunt. Holds a hint dialog (and maybe an arrow) per phase and the scene
// objects it switches as the player goes: board, drive, stop at the mark, get out, walk,
// shoot, collect, and board again. The scene's triggers and buttons call the steps.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
}

class Tutorial_1 : public engine::Behaviour {
public:
    static inline engine::Ref<Tutorial_1> Instance;  // the loaded scene's; the last one created

    // Authored with the scene.
    std::vector<engine::Ref<engine::GameObject>> disabledObjects;  // switched off before the first frame
    engine::Ref<engine::GameObject> gasButton, brakeButton, exitCarButton;
    engine::Ref<engine::Image> touchArea;
    engine::Ref<engine::GameObject> stopCarTrigger, stopTpsTrigger, animalTrigger, finalTrigger;
    engine::Ref<engine::GameObject> zone1, zone2, zone3, zone4, zone5;
    engine::Ref<engine::GameObject> joystick;  // carries the joystick package's Joystick
    engine::Ref<engine::GameObject> miniMap;
    engine::Ref<engine::GameObject> money, score, table;
    std::vector<engine::Ref<engine::GameObject>> tutorDlg;    // the dialog of each phase
    std::vector<engine::Ref<engine::GameObject>> tutorArrow;  // its arrow; entries may be empty

    // ---- run time ----
    int tutorialPhase = 0;   // the dialog shown last; -1 before any, -2 after a hide
    bool showTutor = false;  // a dialog is up

    void ShowTutor(int phase);
    void HideTutor(int phase);
    void GenericTutorial(int num);  // dialog num two seconds from now
    void PlayerEnterCarFirst();
    void StopCar();
    void ExitCar();
    void KillAnimal();
    void GetAnimal();
    void PlayerEnterCarFinal();
    void TouchAreaHighlight();

    void Awake() override;
    void Start() override;
    const engine::NameTable* Names() const override;
    void DumpState(DumpFields& out) const override;

private:
    engine::Routine ShowLater(int num);
    void Switch(int phase, bool on);
};
