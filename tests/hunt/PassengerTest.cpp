// The driver figure's step table: when each step ends and what it hands to the controller.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <vector>

#include "SpineFixture.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace spine_test {
namespace {

class PassengerTest : public SpineTest {
protected:
    float ClipTime() { return Driver().GetComponent<Animator>()->GetCurrentStateInfo(0).normalizedTime; }
    void StepUntilStatus(PlayerCarStatus s) {
        ASSERT_LT(Until(30, [&] { return Driver().playerCarStatus == s; }), 30);
    }
};

TEST_F(PassengerTest, AnExitAskedDuringTheSitDownMotionWaitsForItsEnd) {
    BuildLevel();
    StepUntilStatus(PlayerCarStatus::Sit);
    ASSERT_LT(ClipTime(), 0.5f);  // the sit-down motion has just begun
    Driver().inCar = false;       // what the controller does once the car is slow
    float last = 0;
    for (int i = 0; i < 500 && Driver().playerCarStatus == PlayerCarStatus::Sit; ++i) {
        last = ClipTime();
        Step(1, kStep);
    }
    EXPECT_EQ(Driver().playerCarStatus, PlayerCarStatus::OutCar);
    // It stayed seated until the motion's last frame.
    EXPECT_GT(last, 1 - 1.5f * kStep / content::kDriveClipLength);
}

TEST_F(PassengerTest, LeavingCallsExitCarLateOncePastHalfOfTheDoorClosingClip) {
    BuildLevel();
    StepUntilStatus(PlayerCarStatus::Sit);
    controller->ExitCar();  // the car stands: the gate opens at once
    StepUntilStatus(PlayerCarStatus::CloseDoor);
    float lastTime = 0;
    for (int i = 0; i < 500 && controller->PlayerInCar(); ++i) {
        lastTime = ClipTime();
        EXPECT_LE(lastTime, 0.5f + 1e-4f);  // not yet past half: still in the car
        Step(1, kStep);
    }
    EXPECT_GT(lastTime, 0.4f);  // it did not end early either
    EXPECT_EQ(Driver().playerCarStatus, PlayerCarStatus::Idle);
    EXPECT_FALSE(Driver().gettingOnCar);
    Vector3 e = Driver().transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

TEST_F(PassengerTest, EveryBoardingStepPlaysAMotionOfItsOwnAndTheHandsStayOnTheWheel) {
    const char* parts[] = {"LegL", "LegR", "Body", "Body/ArmL", "Body/ArmR"};
    struct Pose {
        std::vector<Quaternion> turn;
        std::vector<Vector3> at;
    };
    auto pose = [&] {
        Pose p;
        for (const char* part : parts) {
            const Transform* t = Driver().transform().Find(part);
            p.turn.push_back(t->localRotation());
            p.at.push_back(t->localPosition());
        }
        return p;
    };
    auto apart = [&](const Pose& a, const Pose& b) {
        for (size_t i = 0; i < a.turn.size(); ++i)
            if (Quaternion::Angle(a.turn[i], b.turn[i]) > 10 || Vector3::Distance(a.at[i], b.at[i]) > 0.05f)
                return true;
        return false;
    };
    BuildLevel();
    // Each step's pose a little before the middle of its motion (leaving ends halfway through
    // the door-closing motion), all the way round the ring.
    std::map<PlayerCarStatus, Pose> midway;
    bool asked = false;
    for (int i = 0; i < 3000 && !(asked && !controller->PlayerInCar()); ++i) {
        const PlayerCarStatus s = Driver().playerCarStatus;
        if (s != PlayerCarStatus::Idle && !midway.count(s) && ClipTime() >= 0.4f && ClipTime() < 1)
            midway[s] = pose();
        if (s == PlayerCarStatus::Sit && Driver().inCar && ClipTime() > 2.5f && !asked) {
            // Driving: the hands are on the wheel, well forward of hanging at the sides.
            for (const char* arm : {"Body/ArmL", "Body/ArmR"})
                EXPECT_GT(Quaternion::Angle(Driver().transform().Find(arm)->localRotation(),
                                            Quaternion::identity()),
                          45)
                    << arm;
            controller->ExitCar();
            asked = true;
        }
        Step(1, kStep);
    }
    ASSERT_TRUE(asked);
    ASSERT_EQ(midway.size(), 6u);
    for (auto a = midway.begin(); a != midway.end(); ++a)
        for (auto b = std::next(a); b != midway.end(); ++b)
            EXPECT_TRUE(apart(a->second, b->second)) << "steps " << static_cast<int>(a->first) << " and "
                                                     << static_cast<int>(b->first) << " look the same";
}

TEST_F(PassengerTest, WithoutCarAnchorsTheFigureNeverMoves) {
    BuildLevel(false);
    Seconds(1.2f);  // boarding begins, but there is no car
    Vector3 at = Driver().transform().position();
    Seconds(2);
    EXPECT_EQ(Driver().transform().position(), at);
    EXPECT_EQ(Driver().playerCarStatus, PlayerCarStatus::Idle);
}

TEST_F(PassengerTest, SetVisibleSwitchesEveryRendererOfTheFigure) {
    BuildLevel();
    Seconds(1.1f);
    ASSERT_FALSE(Driver().renderers.empty());
    controller->ShowDummyPlayer(false);
    for (auto& r : Driver().renderers)
        EXPECT_FALSE(r->enabled());
    controller->ShowDummyPlayer(true);
    for (auto& r : Driver().renderers)
        EXPECT_TRUE(r->enabled());
}

}  // namespace
}  // namespace spine_test
