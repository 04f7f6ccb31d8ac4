// The course: gates in order, the finish, the announcer's markers and the pickups.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/WorldText.h"
#include "race/CheckCube.h"
#include "race/CheckPoint.h"
#include "race/CheckPoints.h"
#include "race/CheckpointTrigger.h"
#include "race/FinishTrigger.h"
#include "race/soundPlayer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Counts the "RaceOver" messages the HUD object hears.
class RaceOverRecorder : public engine::Behaviour {
public:
    int heard = 0;
    void RaceOver() { ++heard; }
    // Ties the message name to the method, which is how a sender that knows only the name reaches
    // it. The table is static so that it is built once and its address stays valid after the
    // return.
    const engine::NameTable* Names() const override {
        static const auto table = engine::NameTable::Of<RaceOverRecorder>(
            [](auto& t) { t.Message("RaceOver", &RaceOverRecorder::RaceOver); });
        return &table;
    }
};

// Contacts are made by calling OnTriggerEnter directly, so a test fixes their order without
// driving a car through the physics.
class CourseTest : public testing_support::EngineTest {
protected:
    // A course of `gates` gates, the finish with `flags` flags, the HUD object and the car.
    void BuildCourse(int gates, int flags, bool withHud = true) {
        engine().Build([&] {
            if (withHud) hud = &Create("GUIController").AddComponent<RaceOverRecorder>();
            finish = &Create("Finish").AddComponent<FinishTrigger>();
            // The number of flags is chosen apart from the number of gates, which lets a test
            // build a course where the two disagree.
            finish->checkpoint.assign(static_cast<size_t>(flags), false);
            for (int i = 0; i < gates; ++i) {
                auto& gate = Create("Gate").AddComponent<CheckpointTrigger>();
                // The id is the index of the flag this gate sets at the finish, and it also gives
                // the gate's place in the driving order.
                gate.id = i;
                gateList.push_back(&gate);
            }
            GameObject& car = Create("CarCollider");
            car.tag = "CarCollider";
            carCollider = &car.AddComponent<engine::BoxCollider>();
        });
        // Runs a frame before any contact, so that the gates and the finish have had the chance to
        // look up their partners.
        Step();
    }
    void Pass(int gate) { gateList[static_cast<size_t>(gate)]->OnTriggerEnter(*carCollider); }
    std::vector<bool> Flags() const { return finish->checkpoint; }

    RaceOverRecorder* hud = nullptr;
    FinishTrigger* finish = nullptr;
    std::vector<CheckpointTrigger*> gateList;
    engine::BoxCollider* carCollider = nullptr;
};

// A gate counts only if the flag before it is set; gate 0 has none before it. In 0, 2, 1, 2 the
// first 2 is lost because flag 1 is still false, then 1 counts, and the second 2 counts as well.
TEST_F(CourseTest, GatesCountOnlyInDrivingOrder) {
    const struct {
        const char* why;
        std::vector<int> passes;
        std::vector<bool> flags;
    } cases[] = {
        {"the first pass of 2 comes before 1", {0, 2, 1, 2}, {true, true, true}},
        {"1 before 0 is lost; 0 then counts alone", {1, 0}, {true, false, false}},
        {"0 always counts, however often", {0, 0}, {true, false, false}},
        {"straight through", {0, 1, 2}, {true, true, true}},
    };
    BuildCourse(3, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Clearing the flags is enough to start over, so the same course serves every row.
        finish->checkpoint.assign(3, false);
        for (int g : c.passes)
            Pass(g);
        EXPECT_EQ(Flags(), c.flags);
    }
}

TEST_F(CourseTest, TheFinishSendsRaceOverOnEveryArrivalOnceAllGatesCounted) {
    BuildCourse(3, 3);
    finish->OnTriggerEnter(*carCollider);
    EXPECT_EQ(hud->heard, 0);
    for (int g : {0, 2, 1, 2})
        Pass(g);
    finish->OnTriggerEnter(*carCollider);
    finish->OnTriggerEnter(*carCollider);
    // The finish neither clears the flags nor remembers that it has sent the message, so two
    // arrivals give two messages. Whoever listens must cope with hearing it again.
    EXPECT_EQ(hud->heard, 2);
}

TEST_F(CourseTest, FlagsTheCourseCannotReachNeverLetTheRaceEnd) {
    BuildCourse(2, 3);  // a third flag with no gate behind it
    Pass(0);
    Pass(1);
    // With three flags the valid numbers are 0 to 2. Both 5 and -1 must be dropped without growing
    // the list or writing outside it, and flag 2 stays false.
    finish->SetCheckPointState(5);
    finish->SetCheckPointState(-1);
    finish->OnTriggerEnter(*carCollider);
    EXPECT_EQ(hud->heard, 0);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false}));
}

// With no flags there is none left unset, so the finish counts as open from the start. The gate
// must not add a flag of its own.
TEST_F(CourseTest, AnEmptyFlagListEndsTheRaceAtTheFirstArrival) {
    BuildCourse(1, 0);
    Pass(0);  // ignored: no flag 0
    EXPECT_TRUE(finish->checkpoint.empty());
    finish->OnTriggerEnter(*carCollider);
    EXPECT_EQ(hud->heard, 1);
}

TEST_F(CourseTest, OnlyTheCarColliderCounts) {
    BuildCourse(1, 1);
    // The tag is changed after the first frame and still decides, so it is read at the contact and
    // not remembered. The object's name, still CarCollider, plays no part.
    carCollider->gameObject().tag = "Player";
    Pass(0);
    EXPECT_FALSE(finish->checkpoint[0]);
}

TEST_F(CourseTest, MissingPartnersAreWarnedOnceAndIgnored) {
    engine().Build([&] {
        auto& gate = Create("Gate").AddComponent<CheckpointTrigger>();
        gateList.push_back(&gate);
        // The object is called Finish2 so that the gate's lookup by name fails, and no HUD object
        // exists for the finish to find.
        Create("Finish2").AddComponent<FinishTrigger>();
        carCollider = &Create("Car").AddComponent<engine::BoxCollider>();
        carCollider->gameObject().tag = "CarCollider";
    });
    // Three frames and a contact must still leave one warning per missing partner, and the contact
    // must not fail for want of a finish.
    Step(3);
    Pass(0);
    EXPECT_EQ(log().Count("SceneObject Finish not found. This is NO GOOD !"), 1);
    EXPECT_EQ(log().Count("SceneObject GUIController not found. This is NO GOOD !"), 1);
}

class AnnouncerTest : public testing_support::EngineTest {
protected:
    // Builds the camera's announcer with its two texts, a group of markers, and two things that
    // may touch them: a car with a body, and a loose collider without one.
    void BuildAnnouncer(int markers, bool withGroup = true) {
        engine().Build([&] {
            GameObject& main = Create("MAIN");
            count = &Create("chepointCounter", &main.transform()).AddComponent<engine::WorldText>();
            award = &Create("Award", &main.transform()).AddComponent<engine::WorldText>();
            announcer = &Create("Main Camera").AddComponent<soundPlayer>();
            if (withGroup) {
                GameObject& group = Create("CheckPoints");
                for (int i = 0; i < markers; ++i) {
                    GameObject& m = Create("Marker " + std::to_string(i), &group.transform());
                    m.AddComponent<engine::BoxCollider>().isTrigger = true;
                    markerList.push_back(&m.AddComponent<CheckPoint>());
                }
            }
            GameObject& car = Create("Car");
            car.tag = "Player";
            // The markers stand at the origin, so the distance keeps the physics step from making
            // contacts of its own. The body is kinematic so that gravity does not move it.
            car.transform().SetPosition({50, 0, 0});  // the test says when it touches a marker
            car.AddComponent<engine::Rigidbody>().isKinematic = true;
            GameObject& part = Create("Body", &car.transform());
            part.tag = "CarCollider";  // the body's tag decides, not the collider's
            carPart = &part.AddComponent<engine::BoxCollider>();
            GameObject& looseObject = Create("Loose");
            // Tagged like the car but without a Rigidbody, so that only the missing body can be
            // the reason it is ignored.
            looseObject.tag = "Player";
            looseObject.transform().SetPosition({-50, 0, 0});
            loose = &looseObject.AddComponent<engine::BoxCollider>();
        });
        Step();
    }
    soundPlayer* announcer = nullptr;
    engine::WorldText *count = nullptr, *award = nullptr;
    std::vector<CheckPoint*> markerList;
    engine::BoxCollider *carPart = nullptr, *loose = nullptr;
};

TEST_F(AnnouncerTest, EachMarkerIsPraisedAndCountedOnceThenGone) {
    BuildAnnouncer(12);
    EXPECT_EQ(count->text, "");
    markerList[0]->OnTriggerEnter(*loose);  // no body carries it
    EXPECT_EQ(count->text, "");
    markerList[0]->OnTriggerEnter(*carPart);
    // The marker is removed only with the next step, so it is still there for this call and has to
    // remember that it was counted. Four contacts by the car thus give 3 of 12.
    markerList[0]->OnTriggerEnter(*carPart);  // a second collider in the same step
    markerList[1]->OnTriggerEnter(*carPart);
    markerList[2]->OnTriggerEnter(*carPart);
    EXPECT_EQ(count->text, "3 of 12");
    EXPECT_EQ(announcer->LastCPname(), "Marker 2");
    // The word may be any of the list, so the test asks only for membership. The set drops
    // duplicates, so a size of 11 shows that many different words.
    const std::set<std::string> words(soundPlayer::kAwards.begin(), soundPlayer::kAwards.end());
    EXPECT_EQ(words.size(), 11u);
    EXPECT_TRUE(words.count(award->text)) << award->text;
    Step();
    EXPECT_EQ(engine().Find("CheckPoints/Marker 0"), nullptr);
    EXPECT_NE(engine().Find("CheckPoints/Marker 3"), nullptr);
}

// The total comes from the group of markers. Without one it is 0, yet the count goes on and the
// texts can still be hidden.
TEST_F(AnnouncerTest, WithoutAGroupTheCountIsAgainstNone) {
    BuildAnnouncer(0, false);
    EXPECT_EQ(announcer->LastCPname(), "StartPoint");
    announcer->GotCheckPoint("a");
    EXPECT_EQ(count->text, "1 of 0");
    announcer->GotCheckPoint("b");
    EXPECT_EQ(count->text, "2 of 0");
    announcer->HideGUI();
    EXPECT_FALSE(count->gameObject().activeSelf());
    EXPECT_FALSE(award->gameObject().activeSelf());
}

TEST_F(AnnouncerTest, APickupWithoutItsClickSwitchesOffAtOnceAndItsGroupRearmsIt) {
    GameObject* group = nullptr;
    CheckCube* cube = nullptr;
    engine::BoxCollider* player = nullptr;
    engine().Build([&] {
        group = &Create("Pickups");
        group->AddComponent<CheckPoints>();
        GameObject& c = Create("Cube", &group->transform());
        c.AddComponent<engine::MeshRenderer>();
        c.AddComponent<engine::BoxCollider>().isTrigger = true;
        cube = &c.AddComponent<CheckCube>();
        GameObject& p = Create("Player");
        p.tag = "Player";
        player = &p.AddComponent<engine::BoxCollider>();
    });
    Step();
    const float yaw = cube->transform().eulerAngles().y;
    StepSeconds(0.5f);
    // Half a second turns the cube by 25 degrees, so it spins at 50 degrees a second. The
    // tolerance allows for the time being made up of whole frames.
    EXPECT_NEAR(cube->transform().eulerAngles().y - yaw, 25, 1.5f);
    cube->OnTriggerEnter(*player);  // headless: no click sound to wait for
    EXPECT_FALSE(cube->gameObject().activeSelf());
    // The pickup switches off both its renderer and its object, so activating the object alone
    // would bring back an invisible cube.
    EXPECT_FALSE(cube->GetComponent<engine::MeshRenderer>()->enabled());
    // Switching the group off and on is what rearms its pickups. The cube's object had been
    // switched off itself, so it would stay inactive if the group did not switch it on again along
    // with its renderer.
    group->SetActive(false);
    group->SetActive(true);
    EXPECT_TRUE(cube->gameObject().activeSelf());
    EXPECT_TRUE(cube->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(cube->GetComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
