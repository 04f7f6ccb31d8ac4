// The tutorial's dialogs and steps, and the zone that ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "hunt/GameController3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/system/Analytics.h"
#include "platform/system/PrefStore.h"
#include "support/EngineFixture.h"
#include "tutorial/TriggerEndTutorial_1.h"
#include "tutorial/Tutorial_1.h"

namespace {

using engine::GameObject;

// Steps Tutorial_1 through its dialogs and lets a collider enter the zone that ends the tutorial.
// The constructor adds an in-memory store and an analytics service, loads a level and builds
// thirteen hidden dialogs before the first frame. Tests then call the tutorial's methods directly
// and read the dialogs, the log, the analytics events and the stored key.
class Tutorial1Test : public testing_support::EngineTest {
protected:
    Tutorial1Test() {
        store = &engine().AddService(engine::PrefStore::OpenInMemory());
        analytics = &engine().AddService(std::make_unique<engine::Analytics>(dataDir()));
        engine().RegisterScene("level", [](engine::Scene&) {});
        // The end zone loads this scene, so it must be registered beforehand.
        engine().RegisterScene("menu", [](engine::Scene&) {});
        engine().LoadSceneNow("level");
        engine().Build([&] {
            t = &Create("Tutorial").AddComponent<Tutorial_1>();
            for (int i = 0; i < 13; ++i) {
                GameObject& d = Create("Dlg " + std::to_string(i));
                d.SetActive(false);
                t->tutorDlg.push_back(&d);
                // Odd phases get an arrow and even ones a null, so both kinds pass through show
                // and hide.
                t->tutorArrow.push_back(i % 2 ? &Create("Arrow " + std::to_string(i)) : nullptr);
            }
        });
        Step();
    }
    bool Shown(int phase) { return t->tutorDlg[static_cast<size_t>(phase)]->activeSelf(); }
    int Events(const std::string& name) {
        return static_cast<int>(std::count(analytics->Events().begin(), analytics->Events().end(), name));
    }
    Tutorial_1* t = nullptr;
    engine::PrefStore* store = nullptr;
    engine::Analytics* analytics = nullptr;
};

TEST_F(Tutorial1Test, ShowAndHideReportEachPhaseAndHideSwitchesTheDialogItNames) {
    EXPECT_EQ(t->tutorialPhase, -1);
    t->HideTutor(3);  // nothing shown yet: nothing at all
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_EQ(t->tutorialPhase, -1);

    t->ShowTutor(4);
    EXPECT_TRUE(Shown(4));
    EXPECT_TRUE(log().Contains("phase 4 started"));
    EXPECT_EQ(Events("Tutorial Game Phase 4 started"), 1);
    t->HideTutor(5);
    EXPECT_TRUE(Shown(4)) << "the dialog named goes, not the one shown";
    EXPECT_FALSE(Shown(5));
    EXPECT_EQ(Events("Tutorial Game Phase 5 completed"), 1);
    // After a hide the phase is -2, distinct from the -1 of a tutorial that has shown nothing yet.
    EXPECT_EQ(t->tutorialPhase, -2);
    // Dialog 4 is still on screen, but the hide of 5 used up the shown state, so this call reports
    // nothing.
    t->HideTutor(4);  // the one flag is already clear
    EXPECT_EQ(Events("Tutorial Game Phase 4 completed"), 0);
    t->ShowTutor(3);
    EXPECT_TRUE(t->tutorArrow[3]->activeSelf());
    t->HideTutor(3);
    EXPECT_FALSE(t->tutorArrow[3]->activeSelf());
    EXPECT_TRUE(log().Contains("phase 3 completed"));
}

TEST_F(Tutorial1Test, CollectingHidesElevenAtOnceShowsTwelveTwoSecondsLaterAndMarksTheCarWhereItStood) {
    GameObject *car = nullptr, *final = nullptr;
    engine().Build([&] {
        auto& gc = Create("GameController").AddComponent<GameController3>();
        // The car is handed to the game controller, from which the tutorial learns where to put
        // the final trigger.
        car = &Create("Car");
        car->transform().SetPosition({10, 0, 20});
        gc.SetVehicle(car);
        final = &Create("Final");
        final->SetActive(false);
        t->finalTrigger = final;
    });
    t->ShowTutor(11);
    t->GetAnimal();
    EXPECT_FALSE(Shown(11));
    // Moved after the call, to tell a position copied at the pick-up from one that follows the
    // car.
    car->transform().SetPosition({50, 0, 50});  // the car moves on afterwards
    EXPECT_TRUE(final->activeSelf());
    EXPECT_EQ(final->transform().position(), (engine::Vector3{10, 0, 20}));
    // At 1.9 s dialog 12 is not due yet; 0.2 s more makes 2.1 s, past the two-second wait.
    StepSeconds(1.9f);
    EXPECT_FALSE(Shown(12));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(12));
}

TEST_F(Tutorial1Test, TheCarEnteringTheEndZoneStoresTheTutorialDoneAndLoadsTheMenu) {
    TriggerEndTutorial_1* end = nullptr;
    engine::Collider *wheel = nullptr, *walker = nullptr;
    engine().Build([&] {
        end = &Create("End").AddComponent<TriggerEndTutorial_1>();
        GameObject& car = Create("Car");
        car.tag = "Player";
        // The wheel has no tag of its own; its parent car carries Player. The walker has neither
        // tag nor tagged parent, so it must change nothing.
        wheel = &Create("Wheel", &car.transform()).AddComponent<engine::BoxCollider>();
        walker = &Create("Walker").AddComponent<engine::BoxCollider>();
    });
    end->OnTriggerEnter(*walker);
    EXPECT_FALSE(store->HasKey("TutorialDone"));
    end->OnTriggerEnter(*wheel);  // the root's tag counts
    EXPECT_EQ(store->GetInt("TutorialDone"), 1);
    // The key is stored within the call, while the scene is looked at two frames later, when the
    // load has taken place.
    Step(2);
    EXPECT_EQ(engine().activeScene().name(), "menu");
}

}  // namespace
