#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/packages/joystick/Joystick.h"
#include "platform/packages/joystick/TouchArea.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A 1280 x 720 HUD: the move stick's base in the lower left, the look area on the right half.
class JoystickTest : public testing_support::EngineTest {
protected:
    JoystickTest() {
        auto& in = engine().AddService(std::make_unique<Input>());
        script = &static_cast<ScriptedInputSource&>(in.AddSource(std::make_unique<ScriptedInputSource>()));
        engine().Build([&] {
            auto& hud = Create("HUD");
            auto& base = Create("StickBase", &hud.transform());
            auto& knob = Create("Stick", &base.transform());
            stick = &hud.AddComponent<Joystick>();
            stick->baseRect = Rect(100, 100, 200, 200);  // centre (200, 200), radius 100
            stick->baseImage = &base;
            stick->stickImage = &knob;
            look = &hud.AddComponent<TouchArea>();
            look->area = Rect(640, 0, 640, 720);
            look->sensitivity = 0.5f;
        });
        Step();
    }
    static float Axis(const char* name) { return VirtualAxes::GetAxis(name); }
    ScriptedInputSource* script = nullptr;
    Joystick* stick = nullptr;
    TouchArea* look = nullptr;
};

TEST_F(JoystickTest, DragInsideTheBaseSetsBothAxesWithinTheRadiusAndReleaseZeroes) {
    script->TouchDrag(200, 200, 60, 0, 0.1f);  // 10 px right a frame; lifted in the sixth
    Step();
    EXPECT_TRUE(stick->dragging());
    EXPECT_EQ(Axis("Horizontal"), 0);
    Step(5);
    EXPECT_NEAR(Axis("Horizontal"), 0.5f, 1e-4);  // 50 px of a 100 px radius, still down
    EXPECT_NEAR(stick->stickImage->transform().localPosition().x, 50, 1e-3);
    Step();  // lifted
    EXPECT_EQ(Axis("Horizontal"), 0);
    EXPECT_FALSE(stick->dragging());
    EXPECT_EQ(stick->stickImage->transform().localPosition().x, 0);

    // far past the rim, up and to the right: clamped to the rim, axes stay within -1..1
    script->TouchDrag(200, 200, 300, 300, 0.05f);
    Step(3);
    EXPECT_NEAR(Axis("Horizontal"), 0.7071f, 1e-3);
    EXPECT_NEAR(Axis("Vertical"), 0.7071f, 1e-3);
    EXPECT_NEAR(stick->stickOffset().magnitude(), 100, 1e-3);
}

TEST_F(JoystickTest, DragThatBeginsOutsideTheBaseIsNotTheSticks) {
    script->TouchDrag(400, 200, -200, 0, 0.1f);  // ends over the base
    Step(7);
    EXPECT_FALSE(stick->dragging());
    EXPECT_EQ(Axis("Horizontal"), 0);
}

TEST_F(JoystickTest, HiddenStickHidesItsImagesAndSetsNothing) {
    script->TouchDrag(200, 200, 0, 80, 1.0f);
    Step(30);
    EXPECT_GT(Axis("Vertical"), 0.3f);
    stick->Hide(true);
    EXPECT_FALSE(stick->baseImage->activeSelf());
    EXPECT_TRUE(stick->switchedOff());
    EXPECT_EQ(Axis("Vertical"), 0);  // let go of what it held

    // someone else (the car's pedals) owns the axis now: the hidden stick leaves it alone
    VirtualAxes::SetAxis("Vertical", -1);
    script->TouchDrag(200, 200, 80, 0, 0.2f);
    Step(20);
    EXPECT_EQ(Axis("Vertical"), -1);
    EXPECT_EQ(Axis("Horizontal"), 0);

    stick->Hide(false);
    EXPECT_TRUE(stick->baseImage->activeSelf());
    VirtualAxes::SetAxis("Vertical", 0);
    script->TouchDrag(200, 200, 0, -150, 0.05f);
    Step(3);  // two thirds of the way: 100 px down
    EXPECT_NEAR(Axis("Vertical"), -1, 1e-4);
}

TEST_F(JoystickTest, TouchAreaTurnsThisFramesMovementIntoLookAxes) {
    script->TouchDrag(900, 300, 60, 30, 0.1f);  // 10 px right and 5 up a frame
    Step();
    EXPECT_EQ(Axis("CNMouseX"), 0);  // Began: no movement yet
    Step();
    EXPECT_NEAR(Axis("CNMouseX"), 5.0f, 1e-3);
    EXPECT_NEAR(Axis("CNMouseY"), 2.5f, 1e-3);
    Step(5);  // to the lift
    Step();
    EXPECT_EQ(Axis("CNMouseX"), 0);
    EXPECT_FALSE(look->dragging());

    // a drag in the left half is not a look
    script->TouchDrag(500, 300, 60, 0, 0.1f);
    Step(3);
    EXPECT_EQ(Axis("CNMouseX"), 0);
}

}  // namespace
