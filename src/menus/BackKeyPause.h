// The back key pauses the level: time stands still, sound pauses and the pause panel shows;
// the back key again, or the panel's resume button, carries on. A level that is already
// frozen (a game over) is left as it is.
#pragma once

#include "platform/engine/Engine.h"

class BackKeyPause : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> pausePanel;  // shown while paused
    std::string backKey = "escape";              // the device's back key

    void Update() override;
    void Pause();
    void Resume();
    bool paused() const { return isPaused; }

private:
    bool isPaused = false;
    float timeScaleBefore = 1;
};
