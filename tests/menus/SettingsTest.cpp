// The settings screen: every change is stored and heard at once, and sources the scene makes
// later are held to the effects volume too.
#include <gtest/gtest.h>

#include "menus/SettingsMenu.h"
#include "menus/SoundSettings.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace {

// Runs the settings menu against a scene with one music source and one effect source, and follows
// each change through the store to the volume heard. The menu does not touch the sources here: the
// sound component applies the values, to its listed music directly and to other sources as a
// factor on their own volume. The constructor's single step lets the defaults take effect before a
// test changes them.
class SettingsTest : public testing_support::EngineTest {
protected:
    SettingsTest() {
        store = &engine().AddService(engine::PrefStore::OpenInMemory());
        audio = &engine().AddService(engine::Audio::Silent());
        engine().Build([&] {
            music = &Create("Music").AddComponent<engine::AudioSource>();
            shot = &Create("Shot").AddComponent<engine::AudioSource>();
            // A volume other than 1 makes scaling visible: at effects 0.5 the source plays at 0.8
            // * 0.5 = 0.4.
            shot->volume = 0.8f;
            sound = &Create("Sound").AddComponent<SoundSettings>();
            sound->music = {music};
            menu = &Create("Settings").AddComponent<SettingsMenu>();
            menu->effects = &Create("Effects").AddComponent<engine::Slider>();
        });
        Step();
    }
    engine::PrefStore* store = nullptr;
    engine::Audio* audio = nullptr;
    engine::AudioSource *music = nullptr, *shot = nullptr;
    SoundSettings* sound = nullptr;
    SettingsMenu* menu = nullptr;
};

TEST_F(SettingsTest, ChangesAreStoredAndHeardAtOnceAndLaterSourcesFollow) {
    EXPECT_FLOAT_EQ(music->volume, SoundSettings::kMusicDefault);
    EXPECT_FLOAT_EQ(shot->volume, 0.8f);
    menu->SetMusic(0.2f);
    menu->SetEffects(0.5f);
    EXPECT_FLOAT_EQ(store->GetFloat("MusicVolume"), 0.2f);
    EXPECT_FLOAT_EQ(store->GetFloat("EffectsVolume"), 0.5f);
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
    EXPECT_FLOAT_EQ(shot->volume, 0.4f);
    menu->SetEffects(1);
    // Scaling the last value of 0.4 by 1 would have left it at 0.4.
    EXPECT_FLOAT_EQ(shot->volume, 0.8f) << "scaled from its own volume, not the last one";

    menu->ToggleMute();
    EXPECT_EQ(store->GetInt("Mute"), 1);
    EXPECT_EQ(audio->volume(), 0);
    menu->ToggleMute();
    EXPECT_EQ(audio->volume(), 1);

    menu->SetEffects(0.25f);
    engine::AudioSource* later = nullptr;
    engine().Build([&] { later = &Create("Engine").AddComponent<engine::AudioSource>(); });
    // New sources are not picked up at once, so the test waits a little over a second; the source
    // then goes from 1 to 0.25.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(later->volume, 0.25f);

    menu->SetSensitivity(0.3f);
    EXPECT_FLOAT_EQ(store->GetFloat("Sensitivity"), 0.3f);
    // The slider was not moved by the SetEffects calls being tested; opening the screen is what
    // fills it from the store.
    menu->Open();
    EXPECT_FLOAT_EQ(menu->effects->value(), 0.25f) << "the screen shows what is stored";
}

}  // namespace
