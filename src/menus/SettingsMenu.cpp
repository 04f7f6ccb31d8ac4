/*
 * Fills the sliders from the stored preferences and writes every change straight back to them. The
 * preferences are the shared state: a sound setter stores its value first, and ApplySound then has
 * the scene's SoundSettings read it again, so that order has to stay.
 */
#include "menus/SettingsMenu.h"

#include "menus/SoundSettings.h"
#include "platform/engine/Engine.h"
#include "platform/packages/character/CharacterInput.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

void SettingsMenu::Start() {
    auto* store = Prefs::Store();
    const float look = store ? store->GetFloat(PrefKeys::Sensitivity, PrefKeys::SensitivityDefault)
                             : PrefKeys::SensitivityDefault;
    // Set without notifying, so filling in a slider does not count as the player moving it.
    if (sensitivity) sensitivity->SetValueWithoutNotify(look);
    if (music) music->SetValueWithoutNotify(SoundSettings::MusicVolume());
    if (effects) effects->SetValueWithoutNotify(SoundSettings::EffectsVolume());
    ShowMute();
}

void SettingsMenu::Open() {
    Start();  // what another screen may have changed
    if (panel) panel->SetActive(true);
}

void SettingsMenu::Close() {
    if (panel) panel->SetActive(false);
}

void SettingsMenu::SetSensitivity(float value) {
    // The hunter on the ground takes it at once and keeps it; in the menu it is only stored.
    if (auto* input = engine::Engine::Current().FindObjectOfType<engine::CharacterInput>(true)) {
        input->SetSensitivity(value);
        input->Save();
    } else if (auto* store = Prefs::Store()) {
        store->SetFloat(PrefKeys::Sensitivity, value);
    }
}

void SettingsMenu::SetMusic(float value) {
    if (auto* store = Prefs::Store()) store->SetFloat(PrefKeys::MusicVolume, value);
    ApplySound();
}

void SettingsMenu::SetEffects(float value) {
    if (auto* store = Prefs::Store()) store->SetFloat(PrefKeys::EffectsVolume, value);
    ApplySound();
}

void SettingsMenu::ToggleMute() {
    // Muted() reads the stored flag, so the flip is stored before the caption and the sound follow
    // it. With nothing stored the flag reads false, and the first toggle mutes.
    PrefArrays::SetBool(PrefKeys::Mute, !SoundSettings::Muted());
    ShowMute();
    ApplySound();
}

void SettingsMenu::ShowMute() {
    if (muteLabel) muteLabel->text = SoundSettings::Muted() ? "Sound: off" : "Sound: on";
}

void SettingsMenu::ApplySound() {
    // Without a SoundSettings in the scene the value just stays stored, and one that starts later
    // picks it up.
    if (auto* sound = engine::Engine::Current().FindObjectOfType<SoundSettings>(true)) sound->Apply();
}
