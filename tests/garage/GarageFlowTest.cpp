// The garage's camera views, the free coins and the turning figure.
#include <gtest/gtest.h>

#include <cmath>

#include "GarageFixture.h"
#include "garage/Menu2Controller.h"
#include "garage/RotatePlayer.h"
#include "platform/input/VirtualAxes.h"
#include "platform/math/Mathf.h"

using namespace garage_test;

namespace {

// Gives each test a camera and a record of its arrivals. Every arrival event adds its view's
// letter to one string, so the string shows which views were reached, in what order, and whether
// any of them fired twice.
class GarageFlowTest : public GarageTest {
protected:
    // A camera, five view points apart from each other and a controller counting arrivals.
    Menu2Controller& MakeViews() {
        Menu2Controller* made = nullptr;
        engine().Build([&] {
            GameObject& cam = Create("Camera");
            auto point = [&](const char* name, Vector3 at, Vector3 euler) {
                GameObject& p = Create(name);
                p.transform().SetPosition(at);
                p.transform().SetEulerAngles(euler);
                return Ref<Transform>(&p.transform());
            };
            made = &Create("Menu").AddComponent<Menu2Controller>();
            made->cam = &cam.transform();
            made->farPointView = point("Far", {0, 8, -30}, {20, 0, 0});
            made->nearPointView = point("Near", {0, 2, -8}, {10, 0, 0});
            // The heading of 330 is the one that matters: turning between it and the views at 0 or
            // 30 crosses the point where an angle jumps between 360 and 0.
            made->carPointView = point("Car", {4, 1.5f, -4}, {10, 330, 0});
            made->tpsPointView = point("Tps", {-5, 1.6f, 0}, {5, 90, 0});
            made->weaponPointView = point("Weapon", {5, 1.5f, 2}, {0, 30, 0});
            made->onNearView.AddListener([this] { arrivals += "n"; });
            made->onCarView.AddListener([this] { arrivals += "c"; });
            made->onTpsView.AddListener([this] { arrivals += "t"; });
            made->onWeaponView.AddListener([this] { arrivals += "w"; });
        });
        return *made;
    }
    std::string arrivals;
};

// After one frame the camera stands on the far view and has not set off. The 0.12 s step gets just
// past the 0.1 s delay, and ten seconds are ample for the glide, which must end on the near view
// with one event and one "Stop" in the log.
TEST_F(GarageFlowTest, AtStartTheCameraGlidesFromTheFarViewToTheNearViewAndFiresItOnce) {
    Menu2Controller& menu = MakeViews();
    Step();
    EXPECT_EQ(menu.cam->position(), menu.farPointView->position());
    EXPECT_FALSE(menu.moveToView) << "the move begins 0.1 s after it is asked for";
    StepSeconds(0.12f);
    EXPECT_TRUE(menu.moveToView);
    StepSeconds(10);
    EXPECT_EQ(arrivals, "n");
    EXPECT_EQ(log().Count("Stop"), 1);
    EXPECT_EQ(menu.cam->position(), menu.nearPointView->position());
}

// The opening glide is run out and its letter cleared first. The second call then comes 0.05 s
// after the first, inside the 0.1 s delay, so the move to the car view never begins and only "w"
// is recorded.
TEST_F(GarageFlowTest, OfTwoQuickCallsOnlyTheSecondViewIsReachedAndFires) {
    Menu2Controller& menu = MakeViews();
    StepSeconds(10);
    arrivals.clear();
    menu.SetCarView();
    StepSeconds(0.05f);
    menu.SetWeaponView();
    StepSeconds(10);
    EXPECT_EQ(arrivals, "w");
    EXPECT_EQ(menu.cam->position(), menu.weaponPointView->position());
}

// An end test that compared raw angles would see 359.9 and 0 as far apart, and the move would
// never finish. The views are visited in an order that crosses the full turn both ways.
TEST_F(GarageFlowTest, EveryMoveEndsOnceWhenTheAnglesReadAcrossTheFullTurn) {
    Menu2Controller& menu = MakeViews();
    StepSeconds(10);
    // The car view's heading of 330 against views at 0: on the way the camera's heading
    // reads near 360 while the view's reads 0, and the reverse.
    for (auto set :
         {&Menu2Controller::SetCarView, &Menu2Controller::SetNearView, &Menu2Controller::SetCarView,
          &Menu2Controller::SetWeaponView, &Menu2Controller::SetTpsView}) {
        (menu.*set)();
        StepSeconds(10);
        EXPECT_FALSE(menu.moveToView);
    }
    // The first "n" is the opening glide and the other five letters are the loop's moves, which
    // makes six stops in all.
    EXPECT_EQ(arrivals, "ncncwt");
    EXPECT_EQ(log().Count("Stop"), 6);

    // Standing on the near view (heading 0) with a heading that reads 359.995: arrived at once.
    menu.SetNearView();
    // The move begins only after its delay, so frames are run until it is under way; then the
    // working position and rotation are overwritten.
    while (!menu.moveToView)
        Step();
    menu.tmpPos = menu.nearPointView->position();
    // A heading of -0.005 reads as 359.995 but is only 0.005 degrees from the view's 0, so a
    // single frame must end the move.
    menu.tmpRot = Quaternion::Euler(10, -0.005f, 0);
    Step();
    EXPECT_FALSE(menu.moveToView);
    EXPECT_EQ(arrivals, "ncncwtn");
}

// The same button has two paths. With no manager the 1000 coins are paid straight away; with one,
// they wait until the video has been watched to its end, and the second payment brings wallet and
// store to 2000.
TEST_F(GarageFlowTest, FreeCoinsArePaidAtOnceWithoutAdsAndOnlyForAWatchedVideoWithThem) {
    MakeController();
    controller->OnBtnFreeCoins();
    EXPECT_TRUE(controller->freeCoins->activeSelf());
    controller->OnBtnOkFreeCoins();
    EXPECT_EQ(wallet->GetMoney(), 1000) << "no advertising manager: paid at once";

    MakeManager();
    Ready();
    controller->OnBtnOkFreeCoins();
    StepSeconds(0.5f);
    EXPECT_EQ(wallet->GetMoney(), 1000) << "the video is still playing";
    RunVideoOut();
    EXPECT_EQ(wallet->GetMoney(), 2000);
    EXPECT_EQ(store.GetInt("money"), 2000);
}

// Both networks are set to fill no request before the manager is made. The manager does exist, so
// the path that pays without ads does not apply and the wallet must stay at 0.
TEST_F(GarageFlowTest, FreeCoinsPayNothingWhenNoVideoCanStart) {
    placement->settings.fillRate = 0;
    caching->settings.fillRate = 0;
    MakeController();
    MakeManager();
    Ready();
    controller->OnBtnOkFreeCoins();
    StepSeconds(3);
    EXPECT_EQ(wallet->GetMoney(), 0);
}

TEST_F(GarageFlowTest, TheFigureTurnsWithTheDragOnlyPastTheDeadZoneAndAtMostAtFullSpeed) {
    const struct {
        float axis;
        float sign;  // of the turn after a second of input; 0: coasting to a stop
    } rows[] = {{0.05f, 0}, {0.5f, 1}, {-0.5f, -1}, {1, 1}, {3, 1}};
    float full = 0, overFull = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.axis);
        // A new figure for each row starts at rest, so no speed is carried over from the row
        // before.
        auto& figure = Built("Figure", [](GameObject& o) { o.AddComponent<RotatePlayer>().speedRotate = 2; });
        auto* turn = figure.GetComponent<RotatePlayer>();
        VirtualAxes::SetAxis("CNMouseX", r.axis);
        StepSeconds(1);
        // DeltaAngle gives a signed turn: a figure turned 10 degrees backwards reads 350 as an
        // Euler angle but -10 here, so its sign can be compared with the row's.
        const float yaw = Mathf::DeltaAngle(0, figure.transform().eulerAngles().y);
        if (r.sign == 0) {
            EXPECT_EQ(turn->rotate, 0);
            EXPECT_NEAR(yaw, 0, 1e-3f);
        } else {
            EXPECT_GT(yaw * r.sign, 0);
        }
        // The speeds reached at axis 1 and axis 3 are kept for the comparison after the loop,
        // which holds only if the axis is limited to 1.
        if (r.axis == 1) full = turn->mRotate;
        if (r.axis == 3) overFull = turn->mRotate;
        engine().DestroyImmediate(figure);
    }
    EXPECT_FLOAT_EQ(full, overFull) << "an axis past 1 turns as fast as 1";
}

}  // namespace
