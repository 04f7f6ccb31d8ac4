// The garage's tutorial: its fields are authored with the garage scene, but it has no steps
// yet, and it never registers as Instance, so the menus' garage-tutorial actions do nothing.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class GarageTutorial : public engine::Behaviour {
public:
    static inline engine::Ref<GarageTutorial> Instance;  // stays empty

    // Authored with the scene.
    int tutorialPhase = 0;
    std::vector<engine::Ref<engine::GameObject>> enabledObjects, disabledObjects;
    engine::Ref<engine::GameObject> nextButton, prevButton, colorPanel, lockPanel;
    std::vector<engine::Ref<engine::GameObject>> tutorDlg, tutorArrow;
    bool showTutor = false;

    void ShowTutor(int /*phase*/) {}
    void HideTutor(int /*phase*/) {}
    void TutorialFinish() {}
};
