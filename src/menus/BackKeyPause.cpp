/*
 * Toggles the pause on a key press and keeps the earlier time scale so that Resume can put it
 * back.
 */
#include "menus/BackKeyPause.h"

#include "platform/audio/AudioListener.h"
#include "platform/input/Input.h"

void BackKeyPause::Update() {
    if (!engine::Input::GetKeyDown(backKey)) return;
    isPaused ? Resume() : Pause();
}

void BackKeyPause::Pause() {
    // Scale 0 without isPaused means something else froze the level; pausing then would save 0 as
    // the scale to restore.
    if (isPaused || engine::Time::timeScale() == 0) return;
    timeScaleBefore = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    engine::AudioListener::SetPause(true);
    if (pausePanel) pausePanel->SetActive(true);
    isPaused = true;
}

void BackKeyPause::Resume() {
    if (!isPaused) return;
    engine::Time::SetTimeScale(timeScaleBefore);
    engine::AudioListener::SetPause(false);
    if (pausePanel) pausePanel->SetActive(false);
    isPaused = false;
}
