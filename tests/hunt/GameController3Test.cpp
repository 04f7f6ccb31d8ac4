// The level controller: start, boarding, the exit gate on speed, rewards, strikes and the
// level edges.
#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "hunt/StopTrigger.h"

namespace spine_test {
namespace {

using GameController3Test = SpineTest;

// Sets the car's speed without a physics step in between: frames shorter than the fixed
// step run Update alone.
void SetSpeedExactly(DriveController& car, float kmh) {
    // The speed read back is |v| * 3.6 in floats: pick the float whose reading is exactly kmh.
    float v = kmh / 3.6f;
    // Dividing by 3.6 and multiplying again can miss kmh by a rounding step. Each pass moves v to
    // the neighbouring float, up if the reading is too low and down if it is too high, and stops
    // as soon as the reading matches. After eight passes the last v is used as it is.
    for (int i = 0; i < 8 && glm::length(glm::vec3(0, 0, v)) * 3.6f != kmh; ++i)
        v = std::nextafter(v, glm::length(glm::vec3(0, 0, v)) * 3.6f < kmh ? 1e9f : 0.0f);
    car.GetComponent<Rigidbody>()->SetVelocity({0, 0, v});
}

TEST_F(GameController3Test, StartsOnFootThenBoardsAfterOneSecondAndDrivesOnceSeated) {
    BuildLevel();
    Step(1, kStep);
    EXPECT_FALSE(controller->playerFpsGui->activeSelf());
    EXPECT_FALSE(controller->playerCarGui->activeSelf());
    EXPECT_TRUE(controller->playerTpsCamera->activeSelf());
    ASSERT_TRUE(controller->exitPoint);
    EXPECT_EQ(controller->PlayerCarController(), car);
    // The walker waits one unit below the exit point.
    EXPECT_NEAR(controller->Player()->transform().position().y, controller->exitPoint->position().y - 1,
                1e-4f);
    EXPECT_FALSE(controller->PlayerInCar());
    Seconds(1.0f);
    EXPECT_TRUE(controller->PlayerInCar());
    EXPECT_FALSE(controller->Player()->activeSelf());
    EXPECT_TRUE(controller->playerDummyDriver->activeSelf());
    EXPECT_FALSE(controller->enterCarBtn->activeSelf());
    // Taken before the driver sits down, so that the later checks count only what this boarding
    // adds.
    const int enables = CarGuiEnables();
    // Until gives back the seconds it waited, so a result below the limit means that the condition
    // came true in time.
    float t = Until(20, [&] { return Driver().inCar; });
    EXPECT_LT(t, 20);
    EXPECT_EQ(Driver().playerCarStatus, PlayerCarStatus::Sit);
    EXPECT_EQ(CarGuiEnables(), enables + 1);  // EnterCarLate ran exactly once
    EXPECT_TRUE(controller->playerCarCamera->activeSelf());
    EXPECT_FALSE(controller->playerTpsCamera->activeSelf());
    EXPECT_TRUE(car->controlEnabled);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_NEAR(DoorYaw(), 0, 0.01f);
    // Seated where the sit-down motion starts.
    EXPECT_LT(Vector3::Distance(Driver().transform().position(),
                                car->GetComponent<CarComponents>()->seatPoint2->position()),
              0.01f);
    // Waits on to catch a second switch-on that comes late.
    Seconds(2);
    EXPECT_EQ(CarGuiEnables(), enables + 1);
}

TEST_F(GameController3Test, ExitPressedAtSixtyWaitsForTenKmhThenTheFullRingEndsOnFoot) {
    BuildLevel();
    Until(20, [&] { return Driver().inCar; });
    input->SetAxis("Vertical", 1);
    ASSERT_LT(Until(15, [&] { return car->CurrentSpeed() >= 60; }), 15);
    // The throttle is let go before the exit is asked for, so the car rolls out from 60 by itself.
    input->SetAxis("Vertical", 0);
    // Takes effect in two stages: the controls, the engine and the button go off at once, while
    // the driver stays seated until the car is slow enough.
    controller->ExitCar();
    EXPECT_FALSE(car->controlEnabled);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_FALSE(controller->exitCarBtn->activeSelf());
    Step(1, kStep);
    EXPECT_TRUE(Driver().inCar);  // still rolling fast: nobody gets out
    float t = Until(20, [&] { return !Driver().inCar; });
    // Read at the first step with the driver out of his seat, so this is the speed at which the
    // gate let him go. The wait of more than a second shows that it did hold him.
    EXPECT_LE(car->CurrentSpeed(), 10.0f);
    EXPECT_GT(t, 1);
    // Leaving the seat is not the end: the player counts as in the car until the figure has
    // finished getting out and the walker takes over.
    Until(20, [&] { return !controller->PlayerInCar(); });
    EXPECT_FALSE(controller->PlayerInCar());
    EXPECT_TRUE(controller->Player()->activeSelf());
    EXPECT_FALSE(controller->playerDummyDriver->activeSelf());
    EXPECT_TRUE(controller->playerFpsGui->activeSelf());
    EXPECT_TRUE(controller->exitCarBtn->activeSelf());
    EXPECT_EQ(Driver().playerCarStatus, PlayerCarStatus::Idle);
    EXPECT_NEAR(DoorYaw(), 0, 0.01f);
    // The figure must no longer hang on the car, or it would be carried along when the car moves.
    EXPECT_EQ(Driver().transform().parent(), nullptr);
    // The next boarding starts from there.
    controller->EnterCar();
    EXPECT_LT(Until(20, [&] { return Driver().inCar; }), 20);
}

TEST_F(GameController3Test, TheExitGateOpensAtTenKmhAndNotAbove) {
    BuildLevel();
    Until(20, [&] { return Driver().inCar; });
    controller->ExitCar();
    // No step may run between ExitCar and this line: the gate would find the car at a standstill
    // and open at once.
    SetSpeedExactly(*car, 10.1f);
    Step(1, 0.001f);  // no fixed step: the speed is read as set
    EXPECT_TRUE(controller->playerWantExitCar);
    // The limit itself belongs to the open side. The reading must be exactly 10, because one float
    // above it would keep the gate shut.
    SetSpeedExactly(*car, 10.0f);
    Step(1, 0.001f);
    EXPECT_FALSE(controller->playerWantExitCar);
    EXPECT_FALSE(Driver().inCar);
}

TEST_F(GameController3Test, RewardCreditsTheWalletAndShowsPlusAmount) {
    BuildLevel();
    int before = wallet->GetMoney();
    controller->PlayerReward(10000);
    EXPECT_EQ(wallet->GetMoney(), before + 10000);
    auto& panel = controller->messagesGUI->transform();
    ASSERT_EQ(panel.childCount(), 1);
    // There is a space after the plus here, while the older controller writes "+500" without one.
    EXPECT_EQ(panel.GetChild(0)->gameObject().GetComponent<Text>()->text, "+ 10000");
}

TEST_F(GameController3Test, TwoStrikesInOneSecondStartOneGameOverAfterTwoPointOneSeconds) {
    BuildLevel();
    Step(1, kStep);
    controller->PlayerDamaged();
    EXPECT_TRUE(controller->damagedGui->activeSelf());
    Seconds(0.5f);
    // Comes 0.5 s after the first strike. If it restarted the countdown, the game over would move
    // from 2.1 s to 2.6 s and the checks at 2.12 s would fail.
    controller->PlayerDamaged();
    Seconds(1.5f);  // 2.0 s after the first strike
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(controller->gameOverGui->activeSelf());
    Seconds(0.12f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(controller->gameOverGui->activeSelf());
    EXPECT_TRUE(controller->statisticPanel->activeSelf());
    EXPECT_FALSE(controller->damagedGui->activeSelf());
    EXPECT_FALSE(controller->backStatsBtn->activeSelf());
    // Frozen, a second routine would wait unseen: let time run again to find one.
    Time::SetTimeScale(1);
    // A second routine would be due at 0.5 + 2.1 = 2.6 s. The clock stopped at about 2.1 s, so one
    // more second reaches past that, and a second game over would set the time scale to 0 again.
    Seconds(1);  // past 2.1 s after the second strike
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the second strike started no second game over";
    EXPECT_FALSE(controller->damagedGui->activeSelf());
}

TEST_F(GameController3Test, ALevelLoadedAfterAGameOverRunsAtNormalSpeed) {
    engine().RegisterScene(
        "level", [](Scene& s) { s.CreateObject("GameController").AddComponent<GameController3>(); });
    // This is the state a game over leaves behind. The scene holds only a bare controller, which
    // therefore has to start without any of its fields authored.
    Time::SetTimeScale(0);
    engine().LoadScene("level");
    Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(GameController3Test, ASecondControllerRemovesItself) {
    BuildLevel(false);
    GameObject& second = Create("Second");
    second.AddComponent<GameController3>();
    Step(1);
    // The first controller must keep its place: the newcomer may neither take over Instance nor
    // stay in the scene.
    EXPECT_EQ(GameController3::Instance.get(), controller);
    EXPECT_EQ(engine().Find("Second"), nullptr);
}

// Adds level edges to the fixture. An edge is a trigger box with a StopTrigger, and each gets its
// own warning object, which is not a child of the edge; a test that builds several edges has to
// destroy both.
class EdgeTest : public SpineTest {
protected:
    GameObject& Edge(Vector3 at, Vector3 size) {
        GameObject* edge = nullptr;
        engine().Build([&] {
            edge = &Create("Edge");
            edge->transform().SetPosition(at);
            auto& box = edge->AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = size;
            auto& stop = edge->AddComponent<StopTrigger>();
            stop.blockBack = &Plain("BlockBack", false);
        });
        return *edge;
    }
};

TEST_F(EdgeTest, DrivingIntoTheEdgeStopsTheCarAndTheExitButtonStillWorks) {
    BuildLevel();
    // The box is 2 deep around z 40, so the car meets it at z 39, and at 50 wide it cannot easily
    // be missed.
    Edge({0, 1, 40}, {50, 4, 2});
    Until(20, [&] { return Driver().inCar; });
    input->SetAxis("Vertical", 1);
    float t = Until(20, [&] { return log().Contains("StopCarExtremely"); });
    ASSERT_LT(t, 20);
    input->SetAxis("Vertical", 0);
    EXPECT_FALSE(car->controlEnabled);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_TRUE(engine().Find("BlockBack"));
    // The edge stops the car but does not put the driver out. The exit then has to work with the
    // controls and the engine already off.
    EXPECT_TRUE(controller->PlayerInCar());
    controller->ExitCar();
    EXPECT_LT(Until(30, [&] { return !controller->PlayerInCar(); }), 30);
}

TEST_F(EdgeTest, OnlyCollidersUnderARootTaggedPlayerStopTheCar) {
    BuildLevel(false);
    Edge({0, 0, 0}, {4, 4, 4});
    struct Case {
        const char* rootTag;
        const char* ownTag;
        bool stops;
    };
    // The tag of the root decides and the collider's own tag does not count: a wheel under a
    // Player root stops the car, while a part tagged Player under an untagged root does not.
    const Case cases[] = {
        {"Player", "Untagged", true}, {"Player", "Wheel", true}, {"Untagged", "Player", false}};
    for (const auto& c : cases) {
        // A message left from the round before would pass for a stop in this one.
        log().Clear();
        GameObject* root = nullptr;
        engine().Build([&] {
            root = &Create("Mover");
            root->tag = c.rootTag;
            // Starts outside the box, which reaches only to z 2, so that the later move to 0 is a
            // real entry.
            root->transform().SetPosition({0, 0, 10});
            root->AddComponent<Rigidbody>().isKinematic = true;
            GameObject& part = Create("Part", &root->transform());
            part.tag = c.ownTag;
            part.AddComponent<BoxCollider>();
        });
        Step(2, kStep);
        root->transform().SetPosition({0, 0, 0});
        Step(2, kStep);
        EXPECT_EQ(log().Contains("StopCarExtremely"), c.stops) << c.rootTag << "/" << c.ownTag;
        engine().DestroyImmediate(*root);
        Step(1, kStep);
    }
}

TEST_F(EdgeTest, TheWarningGoesOnceTheCarIsBackOnTheHuntingGround) {
    BuildLevel(false);
    struct Case {
        const char* what;
        std::vector<float> path;  // z of the car, one place after another; the edge is at 0, the ground above
        bool shown;
    };
    // Leaving the box is not enough to clear the warning; the side matters. A car that leaves
    // towards -10 is past the edge and keeps it, and only leaving towards +10 takes it away, even
    // after a trip to the far side.
    const Case cases[] = {
        {"into the edge", {10, 0}, true},
        {"in and back out", {10, 0, 10}, false},
        {"rolled on through", {10, 0, -10}, true},
        {"through and driven back", {10, 0, -10, 0, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& edge = Edge({0, 0, 0}, {50, 4, 2});
        GameObject& warning = *edge.GetComponent<StopTrigger>()->blockBack;
        // Hides the fixture's car of the same name: this one is a plain moving body, not the car
        // that can be driven.
        GameObject* car = nullptr;
        engine().Build([&] {
            car = &Create("Car");
            car->tag = "Player";
            car->AddComponent<Rigidbody>().isKinematic = true;
            GameObject& body = Create("Body", &car->transform());
            body.AddComponent<BoxCollider>().size = {2, 1, 4};
            // A second collider on the same car enters and leaves the edge separately from the
            // body, and the warning still has to come out right for the car as a whole.
            GameObject& wheel = Create("Wheel", &car->transform());
            wheel.transform().SetLocalPosition({1, 0, 1});
            wheel.AddComponent<BoxCollider>().size = {0.3f, 0.6f, 0.6f};
        });
        for (float z : c.path) {
            car->transform().SetPosition({0, 0, z});
            // The car jumps from place to place, so it needs steps at each stop for the edge to
            // notice it there before it moves on.
            Step(2, kStep);
        }
        EXPECT_EQ(warning.activeSelf(), c.shown);
        engine().DestroyImmediate(*car);
        engine().DestroyImmediate(warning);
        engine().DestroyImmediate(edge);
        Step(1, kStep);
    }
}

TEST_F(GameController3Test, TheEntranceShowsTheEnterButtonToTheWalkerOnly) {
    BuildLevel();
    Step(3, kStep);  // the start routine puts the walker by the door
    GameObject& hunter = *controller->Player();
    // Moved well away first, so that coming back to the door counts as a new arrival.
    hunter.transform().SetPosition({-30, 0, 0});
    Step(2, kStep);
    // Switched off by hand, so that only the entrance can have switched it on at the next check.
    controller->enterCarBtn->SetActive(false);
    // One unit below the exit point is where the start routine sets the walker down.
    hunter.transform().SetPosition(controller->exitPoint->position() + Vector3::down());
    Step(2, kStep);
    EXPECT_TRUE(controller->enterCarBtn->activeSelf());
    hunter.transform().SetPosition({-30, 0, 0});
    Step(2, kStep);
    EXPECT_FALSE(controller->enterCarBtn->activeSelf());
}

}  // namespace
}  // namespace spine_test
