// The back key pauses the level through its HUD controller a quarter of a second later, and
// resumes it at once. A level that a game over has frozen is left as it is.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

class GUIController;

class Paused : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<GUIController> guiController;

    // ---- run time ----
    bool paused = false;  // the pause menu is up

    void SetPause();
    void Pause();

    void Start() override;
    void Update() override;
    const engine::NameTable* Names() const override;
    void DumpState(DumpFields& out) const override;
};
