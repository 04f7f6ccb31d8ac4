// The back key's pause and exit, and the rating dialog's once-per-scene question.
#include <gtest/gtest.h>

#include <memory>

#include "menus/ExitByEscBtn.h"
#include "menus/Paused.h"
#include "menus/RateUs.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/system/Analytics.h"
#include "platform/system/PrefStore.h"
#include "race/GUIController.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class PauseRateTest : public testing_support::EngineTest {
protected:
    PauseRateTest() {
        store = &engine().AddService(engine::PrefStore::OpenInMemory());
        analytics = &engine().AddService(std::make_unique<engine::Analytics>(dataDir()));
        audio = &engine().AddService(engine::Audio::Silent());
        auto& in = engine().AddService(std::make_unique<engine::Input>());
        // The input takes ownership of the source and hands back its base type; the cast is sound
        // because the object was created as a scripted source in this very statement.
        input = static_cast<engine::ScriptedInputSource*>(
            &in.AddSource(std::make_unique<engine::ScriptedInputSource>()));
        engine().RegisterScene("level", [](engine::Scene&) {});
        engine().RegisterScene("ads", [](engine::Scene&) {});
        engine().LoadSceneNow("level");
    }
    void Back() {
        input->Tap("escape");
        Step();
    }
    RateUs& MakeRateUs(float delay) {
        RateUs* r = nullptr;
        engine().Build([&] {
            // Each call replaces the pointer, so tests see the newest dialog only.
            dialog = &Create("Dialog");
            dialog->SetActive(false);
            r = &Create("RateUs").AddComponent<RateUs>();
            r->dialogRateUs = dialog;
            r->delay = delay;
        });
        return *r;
    }
    int Events(const std::string& name) {
        // Both iterators must come from the same list, so Events() has to return a reference and
        // not a copy.
        return static_cast<int>(std::count(analytics->Events().begin(), analytics->Events().end(), name));
    }

    engine::PrefStore* store = nullptr;
    engine::Analytics* analytics = nullptr;
    engine::Audio* audio = nullptr;
    engine::ScriptedInputSource* input = nullptr;
    GameObject* dialog = nullptr;
};

TEST_F(PauseRateTest, BackKeyPausesAQuarterSecondLaterAndResumesAtOnce) {
    GUIController* gui = nullptr;
    Paused* pause = nullptr;
    GameObject *item = nullptr, *pedals = nullptr;
    engine().Build([&] {
        GameObject& host = Create("GUIController");
        gui = &host.AddComponent<GUIController>();
        pause = &host.AddComponent<Paused>();
        pause->guiController = gui;
        GameObject& menu = Create("MenuPause");
        // The checks watch this child and not the menu object itself, since pausing switches what
        // lies under the menu.
        item = &Create("Resume", &menu.transform());
        pedals = &Create("Pedals");
        gui->menuPause = &menu;
        gui->pedals = pedals;
    });
    Step();
    EXPECT_FALSE(item->activeSelf()) << "a level starts unpaused";
    Back();
    // Back has already run one frame, so the press was seen but its delay is still running.
    EXPECT_FALSE(pause->paused);
    StepSeconds(0.3f);
    EXPECT_TRUE(pause->paused);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_FALSE(pedals->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GUIController::kPausedTimeScale);
    EXPECT_TRUE(audio->paused());
    Back();
    // No extra time is stepped here: the frame inside Back is enough to resume.
    EXPECT_FALSE(pause->paused);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(audio->paused());

    engine::Time::SetTimeScale(0);  // a game over froze the level
    Back();
    // Twice the usual delay passes, and the key has neither paused the frozen level nor set its
    // clock going.
    StepSeconds(0.5f);
    EXPECT_FALSE(pause->paused);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(PauseRateTest, BackKeyWithDefaultExitLoadsTheAdsScene) {
    engine().Build([&] { Create("Exit").AddComponent<ExitByEscBtn>(); });
    Step();
    Back();
    // Back runs the frame that sees the key; this further one lets the requested scene become
    // active.
    Step();
    EXPECT_EQ(engine().activeScene().name(), "ads");
}

TEST_F(PauseRateTest, RatingDialogShowsOnceWhenReadyAndAYesIsRememberedAcrossRuns) {
    auto& r = MakeRateUs(2);
    StepSeconds(1.9f);
    EXPECT_FALSE(dialog->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(r.ready);
    EXPECT_TRUE(dialog->activeSelf());
    r.OnBtnRateClose();
    // Longer than the 2 second delay, so a dialog that started its wait again would be back by
    // now.
    StepSeconds(3);
    EXPECT_FALSE(dialog->activeSelf()) << "once per scene";
    EXPECT_EQ(Events("Dialog RateUs Show"), 1);
    // The default of -1 tells a stored 0 from a missing key: closing does write an answer, and
    // that answer does not stop the next question.
    EXPECT_EQ(store->GetInt("RateUsUse", -1), 0);

    auto& again = MakeRateUs(1);  // a later scene asks again
    StepSeconds(1.1f);
    EXPECT_TRUE(again.ready);
    again.OnBtnRateYes();
    EXPECT_EQ(store->GetInt("RateUsUse"), 1);
    EXPECT_EQ(Events("Dialog RateUs Button Yes Pressed"), 1);
    store->Save();

    auto& after = MakeRateUs(1);
    // The delay of 1 s has passed, yet the stored yes has switched the component off before it
    // could become ready.
    StepSeconds(2);
    EXPECT_FALSE(after.enabled());
    EXPECT_FALSE(after.ready);
}

TEST_F(PauseRateTest, RatingWithNoDelayIsOffFromTheStart) {
    // A delay of 0 means no question at all, not one asked at once.
    auto& r = MakeRateUs(0);
    StepSeconds(2);
    EXPECT_FALSE(r.enabled());
    EXPECT_FALSE(r.ready);
    EXPECT_FALSE(dialog->activeSelf());
}

}  // namespace
