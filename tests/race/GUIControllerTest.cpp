// The HUD controller's status line, win labels and time-is-out menu.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "race/Countdown.h"
#include "race/GUIController.h"
#include "race/Timer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Builds a controller wired to a status text, a win label, a timer, a menu and pedals, then drives
// it by its public calls and by stepping frames. The tests read the result off the objects
// themselves, through their text and active flags.
class GUIControllerTest : public testing_support::EngineTest {
protected:
    GUIControllerTest() {
        engine().Build([&] {
            gui = &Create("GUIController").AddComponent<GUIController>();
            status = &Create("Status");
            text = &status->AddComponent<engine::Text>();
            win = &Create("Win");
            timer = &Create("Timer");
            timer->AddComponent<Timer>();
            timeIsOut = &Create("TimeIsOut");
            pedals = &Create("Pedals");
            gui->missionStatus = status;
            gui->labelYouWinT = win;
            gui->timerT = timer;
            gui->menuTimeIsOut = timeIsOut;
            gui->pedals = pedals;
        });
        // Both start hidden, so a later visible flag can come only from the controller's own call.
        win->SetActive(false);
        timeIsOut->SetActive(false);
    }
    GUIController* gui = nullptr;
    GameObject *status = nullptr, *win = nullptr, *timer = nullptr, *timeIsOut = nullptr, *pedals = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(GUIControllerTest, StatusLineJoinsItsPartsWithBlanks) {
    gui->UpdateMissionStatus("7");
    EXPECT_EQ(text->text, " 7 ");
    // Setting new words also resets the number: the 7 from before reads 0 until the next update.
    gui->SetMissionString("Gates", "left");
    EXPECT_EQ(text->text, "Gates 0 left");
    gui->UpdateMissionStatus("3");
    EXPECT_EQ(text->text, "Gates 3 left");
    gui->SetMissionString("", "");
    EXPECT_EQ(text->text, "");
    // The form with one argument shows its text as it is, with no number and no added blanks.
    gui->SetMissionString("Finish!");
    EXPECT_EQ(text->text, "Finish!");
}

TEST_F(GUIControllerTest, WinLabelsHideFiveGameSecondsLaterAndASecondCompletionChangesNothingMore) {
    gui->MissionComplete();
    StepSeconds(2);
    gui->MissionComplete();
    EXPECT_TRUE(win->activeSelf());
    // 5.1 s after the first completion but 3.1 s after the second: had the second restarted the
    // five seconds, the label would still be up.
    StepSeconds(3.1f);
    EXPECT_FALSE(win->activeSelf());
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_FALSE(status->activeSelf());
    // 7.2 s in, past the point where a second hiding would have fallen due.
    StepSeconds(2.1f);
    EXPECT_FALSE(win->activeSelf());
}

TEST_F(GUIControllerTest, UnpausingWhileOutOfTimeRunsTheClockButLeavesThatMenuUp) {
    gui->ShowMissionTimeIsOut();
    EXPECT_TRUE(timeIsOut->activeSelf());
    EXPECT_FALSE(pedals->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GUIController::kPausedTimeScale);
    gui->Unpaused();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(pedals->activeSelf());
    EXPECT_TRUE(timeIsOut->activeSelf());
}

TEST_F(GUIControllerTest, TimerCountsDownFromItsStartAndCountdownGoesOffAfterItsGoText) {
    auto* t = timer->GetComponent<Timer>();
    t->timeToWin = 30;
    StepSeconds(2);
    t->StartTimer();
    StepSeconds(5);
    // The two seconds before StartTimer do not count: 30 - 5 = 25, not 23. The tolerance covers
    // whole frames.
    EXPECT_NEAR(t->GetTime(), 25, 0.05);
    GameObject* cd = nullptr;
    engine().Build([&] {
        cd = &Create("Countdown");
        cd->AddComponent<engine::Text>();
        cd->AddComponent<Countdown>().count = 3;
    });
    // One whole second has gone from a count of 3, so 2 shows; at 3.1 s the count is used up.
    StepSeconds(1.5f);
    EXPECT_EQ(cd->GetComponent<engine::Text>()->text, "2");
    StepSeconds(1.6f);
    EXPECT_EQ(cd->GetComponent<engine::Text>()->text, "GO !!!");
    StepSeconds(2.1f);
    EXPECT_FALSE(cd->activeSelf());
}

}  // namespace
