// The settings screen of the menu and the pause menu: look sensitivity, music and effects
// volume, and the mute, each stored as it changes.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class SettingsMenu : public engine::Behaviour {
public:
    static constexpr float kSensitivityMin = 0.03f, kSensitivityMax = 0.5f;

    // Authored with the scene.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Slider> sensitivity, music, effects;
    engine::Ref<engine::Text> muteLabel;  // the mute button's caption

    void Open();
    void Close();
    void ToggleMute();
    void SetSensitivity(float value);
    void SetMusic(float value);
    void SetEffects(float value);

    void Start() override;

private:
    void ShowMute();
    void ApplySound();
};
