// A try at a course: the best time kept, the clock running out, and the ghost's stored run.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Text.h"
#include "race/FinishTrigger.h"
#include "race/GUIController.h"
#include "race/GhostCar.h"
#include "race/GhostTrack.h"
#include "race/RaceSession.h"
#include "race/Timer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Runs a whole try without a scene file: a session with its controller, timer, finish, panel and
// result text, over a preference store held in memory. A test may fill the store before calling
// Build, then steps the clock and calls RaceOver as the finish would. Results are read from the
// store's keys and from the panel and text.
class RaceSessionTest : public testing_support::EngineTest {
protected:
    RaceSessionTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {}

    void Build(float timeLimit = 60) {
        engine().Build([&] {
            GameObject& host = Create("GUIController");
            gui = &host.AddComponent<GUIController>();
            session = &host.AddComponent<RaceSession>();
            timeIsOut = &Create("TimeIsOut");
            gui->menuTimeIsOut = timeIsOut;
            GameObject& clock = Create("Timer");
            timer = &clock.AddComponent<Timer>();
            timer->timeToWin = timeLimit;
            panel = &Create("Panel");
            result = &Create("Result").AddComponent<engine::Text>();
            finish = &Create("Finish").AddComponent<FinishTrigger>();
            finish->checkpoint.assign(2, false);
            session->course = "test";
            session->gui = gui;
            session->timer = timer;
            session->finish = finish;
            session->finishPanel = panel;
            session->resultTxt = result;
        });
        // Hidden before the first frame, so that seeing it later means the clock ran out.
        timeIsOut->SetActive(false);
        // One frame passes before a test begins. The tests do not call StartTimer, so the clock
        // has to be set going by the components built here.
        Step();
    }
    // The time scale is global and the time-is-out menu changes it; without the reset the next
    // test would run at the paused scale.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    engine::PrefStore& store;
    GUIController* gui = nullptr;
    RaceSession* session = nullptr;
    Timer* timer = nullptr;
    FinishTrigger* finish = nullptr;
    GameObject *panel = nullptr, *timeIsOut = nullptr;
    engine::Text* result = nullptr;
};

TEST_F(RaceSessionTest, OnlyABetterTimeReplacesTheStoredBest) {
    store.SetFloat(RaceSession::BestKey("test"), 20);
    Build();
    // 25 s is worse than the stored 20 s, so the best stays, the result still quotes it as
    // 0:20.00, and no ghost is stored for the slower run.
    StepSeconds(25);
    session->RaceOver();
    session->RaceOver();  // every arrival at the finish says it again
    EXPECT_FLOAT_EQ(store.GetFloat(RaceSession::BestKey("test")), 20);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NE(result->text.find("Best 0:20.00"), std::string::npos) << result->text;
    EXPECT_FALSE(store.HasKey(RaceSession::GhostKey("test")));
}

TEST_F(RaceSessionTest, AFirstFinishIsTheBestAndKeepsItsRun) {
    Build();
    StepSeconds(12);
    session->RaceOver();
    EXPECT_NEAR(store.GetFloat(RaceSession::BestKey("test")), 12, 0.05f);
    EXPECT_NE(result->text.find("A new best time!"), std::string::npos) << result->text;
    // The ghost is stored together with the best time it belongs to.
    EXPECT_TRUE(store.HasKey(RaceSession::GhostKey("test")));
}

TEST_F(RaceSessionTest, TheClockRunningOutEndsTheTryAndAFinishAfterItCountsNothing) {
    Build(3);
    // Just past the limit of 3 s. The finish that follows must store no time and open no panel.
    StepSeconds(3.2f);
    EXPECT_TRUE(timeIsOut->activeSelf());
    EXPECT_TRUE(session->Over());
    session->RaceOver();
    EXPECT_FALSE(store.HasKey(RaceSession::BestKey("test")));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RaceSessionTest, TimesReadAsMinutesSecondsAndHundredths) {
    EXPECT_EQ(RaceSession::TimeText(0), "0:00.00");
    // 65.326 s is one minute and 5.326 s, rounded to 5.33; the seconds are padded to two digits.
    // Below zero the text stops at zero.
    EXPECT_EQ(RaceSession::TimeText(65.326f), "1:05.33");
    EXPECT_EQ(RaceSession::TimeText(-3), "0:00.00");
}

TEST(GhostTrackTest, ARunReadsBackAndAnythingElseGivesNoGhost) {
    // Each sample is a time, a position and a yaw in degrees.
    const std::vector<GhostSample> run = {{0, {1, 2, 3}, 350}, {1, {3, 2, 3}, 10}};
    auto back = ghost::Decode(ghost::Encode(run));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_FLOAT_EQ((*back)[1].position.x, 3);
    // Halfway in time gives x = (1 + 3) / 2 = 2. The yaw goes from 350 to 10 by the 20 degrees
    // through 0, and the remainder below accepts either 0 or 360 for the middle; the long way
    // round would give 180.
    const GhostSample mid = ghost::At(*back, 0.5f);
    EXPECT_NEAR(mid.position.x, 2, 1e-4f);
    EXPECT_NEAR(std::remainder(mid.yaw, 360.0f), 0, 1e-3f);  // the short way round through 0
    EXPECT_NEAR(ghost::At(*back, 9).position.x, 3, 1e-4f);   // the end holds
    // In order: too few numbers, no closing semicolon, letters for numbers, a time that runs
    // backwards, and a value that is not finite.
    for (const char* bad : {"1 2 3", "1 2 3 4 5", "a b c d e;", "1 0 0 0 0;0 0 0 0 0;", "nan 0 0 0 0;"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ghost::Decode(bad));
    }
    EXPECT_TRUE(ghost::Decode("")->empty());
}

// An unreadable run is treated like a missing one: the car is switched off and one line is logged,
// and the race goes on.
TEST_F(RaceSessionTest, WithoutAStoredRunTheGhostStaysAway) {
    store.SetString("ghost", "not a run");
    GameObject* car = nullptr;
    engine().Build([&] {
        car = &Create("Ghost");
        car->AddComponent<GhostCar>().ghostKey = "ghost";
    });
    Step();
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(log().Count("The stored ghost run does not read; no ghost this time"), 1);
}

}  // namespace
