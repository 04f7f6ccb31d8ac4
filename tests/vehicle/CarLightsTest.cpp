// The car's lamps and their buttons: the indicator modes, the blink and the lamps the car
// switches.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "vehicle/CarLights.h"

namespace {

using engine::GameObject;

// Builds a car with lamps, glows, beams and buttons and drives CarLights through its button
// handlers. Build wires everything before the component wakes and sets the delay, which is the
// length of a full blink: one dark half, then one lit half. Tests press buttons, step frames and
// read which material a lamp carries and how its button is tinted. The three materials are told
// apart by pointer, so each test must keep using the fixture's own.
class CarLightsTest : public testing_support::EngineTest {
protected:
    GameObject& Lamp(const char* name) {
        GameObject& o = Create(name);
        o.AddComponent<engine::MeshRenderer>();
        return o;
    }
    // The delay differs between tests and has to be in place before the first frame.
    void Build(float delay) {
        engine().Build([&] {
            lights = &Create("Car").AddComponent<CarLights>();
            lights->delay = delay;
            lights->lightOnMaterial = on;
            lights->lightOnMaterialPovorot = blink;
            lights->lightOffMaterial = off;
            lights->backLeftLight = &Lamp("BL");
            lights->frontLeftLight = &Lamp("FL");
            lights->backRightLight = &Lamp("BR");
            lights->frontRightLight = &Lamp("FR");
            lights->rearLight = &Lamp("Rear");
            lights->stopLight = &Lamp("Stop");
            lights->frontLight = &Lamp("Front");
            blGlow = &Create("BLGlow");
            lights->backLeftLightSprite = blGlow;
            lights->backRightLightSprite = &Create("BRGlow");
            rearGlow1 = &Create("RearGlow1");
            rearGlow2 = &Create("RearGlow2");
            lights->rearLightSprite = {rearGlow1, rearGlow2};
            beam1 = &Create("Beam1");
            beam2 = &Create("Beam2");
            lights->spotlight1 = beam1;
            lights->spotlight2 = beam2;
            left = &Create("LeftBtn").AddComponent<engine::Image>();
            right = &Create("RightBtn").AddComponent<engine::Image>();
            hazard = &Create("HazardBtn").AddComponent<engine::Image>();
            head = &Create("HeadBtn").AddComponent<engine::Image>();
            lights->btnLeftLight = left;
            lights->btnRightLight = right;
            lights->btnEmergencyLight = hazard;
            lights->btnFrontLight = head;
            // The colour's alpha of 0.2 matches neither button opacity, 0.4 or 0.9, so a test can
            // see which one was applied.
            lights->leftLightColor = lights->rightLightColor = {1, 0.6f, 0, 0.2f};
            lights->emergencyLightColor = {1, 0, 0, 1};
            lights->frontLightColor = {0.4f, 0.7f, 1, 1};
            lights->alphaBtnOff = 0.4f;
            lights->alphaBtnOn = 0.9f;
        });
        Step();
    }
    const engine::Material* MaterialOf(const char* name) {
        // Finds the lamp by its object name, so the names given in Build must stay as they are.
        return engine().Find(name)->GetComponent<engine::MeshRenderer>()->sharedMaterial.get();
    }
    // The back lamp speaks for its whole side.
    bool LeftLit() { return MaterialOf("BL") == blink.get(); }
    bool RightLit() { return MaterialOf("BR") == blink.get(); }

    std::shared_ptr<engine::Material> on = std::make_shared<engine::Material>(engine::Color{1, 1, 0.8f, 1});
    std::shared_ptr<engine::Material> blink =
        std::make_shared<engine::Material>(engine::Color{1, 0.6f, 0, 1});
    std::shared_ptr<engine::Material> off =
        std::make_shared<engine::Material>(engine::Color{0.3f, 0.3f, 0.3f, 1});
    CarLights* lights = nullptr;
    GameObject *blGlow = nullptr, *rearGlow1 = nullptr, *rearGlow2 = nullptr, *beam1 = nullptr,
               *beam2 = nullptr;
    engine::Image *left = nullptr, *right = nullptr, *hazard = nullptr, *head = nullptr;
};

TEST_F(CarLightsTest, ButtonsStepThroughTheIndicatorModes) {
    Build(1);
    enum Mode { Off, Left, Right, Hazard };
    auto mode = [&] {
        // Hazard is asked first, so it wins even if a side reports itself on as well.
        if (lights->HazardOn()) return Hazard;
        return lights->LeftOn() ? Left : lights->RightOn() ? Right : Off;
    };
    // The full table of four modes by three buttons. Pressing the active button turns it off, and
    // pressing another switches straight over.
    const struct {
        Mode from;
        Mode press;  // the button pressed: left, right or hazard
        Mode to;
    } cases[] = {
        {Off, Left, Left},       {Off, Right, Right},    {Off, Hazard, Hazard},  {Left, Left, Off},
        {Left, Right, Right},    {Left, Hazard, Hazard}, {Right, Left, Left},    {Right, Right, Off},
        {Right, Hazard, Hazard}, {Hazard, Left, Left},   {Hazard, Right, Right}, {Hazard, Hazard, Off},
    };
    auto Press = [this](Mode button) {
        if (button == Left) lights->OnLeftLight();
        if (button == Right) lights->OnRightLight();
        if (button == Hazard) lights->EmergencyLight();
    };
    // Presses whichever button is active until the mode is Off, then the wanted one. It leans on
    // the rule that a second press switches off; if that broke, the loop would not end. For Off,
    // the final press does nothing.
    auto enter = [&](Mode m) {
        while (mode() != Off)
            mode() == Hazard   ? lights->EmergencyLight()
            : lights->LeftOn() ? lights->OnLeftLight()
                               : lights->OnRightLight();
        Press(m);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        enter(c.from);
        // With a delay of 1 the dark half lasts 0.5 s, so at 0.7 s an indicator is lit and the
        // press has something to put out.
        StepSeconds(0.7f);  // into an on half
        Press(c.press);
        EXPECT_EQ(mode(), c.to);
        // Every change starts dark.
        EXPECT_FALSE(LeftLit());
        EXPECT_FALSE(RightLit());
        // The left button is dim even when the new mode is Left, as it blinks with its lamps; the
        // hazard button is lit as soon as its mode begins.
        EXPECT_NEAR(left->color.a, 0.4f, 1e-6f);
        EXPECT_NEAR(hazard->color.a, c.to == Hazard ? 0.9f : 0.4f, 1e-6f);
    }
}

TEST_F(CarLightsTest, AnIndicatorStartsWithAnOffHalfThenBlinksWithItsButton) {
    Build(1);
    lights->OnRightLight();
    lights->OnLeftLight();  // the right one stops at once
    // The moments checked are 0.3 s in the dark half, 0.7 s in the lit half and 1.2 s in the next
    // dark half.
    StepSeconds(0.3f);
    EXPECT_FALSE(LeftLit());
    EXPECT_FALSE(RightLit());
    StepSeconds(0.4f);
    EXPECT_TRUE(LeftLit());
    EXPECT_FALSE(RightLit());
    EXPECT_TRUE(blGlow->activeSelf());
    // Lit: the button's colour with the lit opacity, never the colour's own alpha.
    EXPECT_FLOAT_EQ(left->color.g, 0.6f);
    EXPECT_FLOAT_EQ(left->color.a, 0.9f);
    StepSeconds(0.5f);
    EXPECT_FALSE(LeftLit());
    // In the dark half the tint is dropped too: green is back at 1, not the 0.6 of the indicator
    // colour.
    EXPECT_FLOAT_EQ(left->color.g, 1);
}

TEST_F(CarLightsTest, HazardBlinksBothSidesInStepWhileItsButtonStaysLit) {
    Build(1);
    lights->OnLeftLight();
    // The left side is lit when hazard takes over, so the two sides would run out of step if the
    // left one kept its old countdown.
    StepSeconds(0.7f);
    lights->EmergencyLight();
    int litFrames = 0, apart = 0;
    // 120 frames are two seconds, or two full blinks.
    for (int i = 0; i < 120; ++i) {
        Step();
        // The frame the countdown restarts, the left side keeps its look while the right
        // one is already in its off half.
        apart += LeftLit() != RightLit();
        litFrames += LeftLit();
        // The hazard colour is pure red, so zero green in each frame means its button does not
        // blink.
        EXPECT_FLOAT_EQ(hazard->color.g, 0);
    }
    EXPECT_NEAR(litFrames, 60, 3);  // half of two seconds
    // One frame of difference is allowed for each of the two blinks.
    EXPECT_LE(apart, 2);
}

TEST_F(CarLightsTest, WithNoDelayTheIndicatorsNeverLight) {
    // A blink of no length has no lit half, so hazard mode may be on while the lamps stay dark.
    Build(0);
    lights->EmergencyLight();
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_FALSE(LeftLit());
        EXPECT_FALSE(RightLit());
    }
}

TEST_F(CarLightsTest, HeadlightsAndTheCarsLamps) {
    Build(1);
    lights->RearMove(false);  // never lit: still set dark, every glow hidden
    EXPECT_EQ(MaterialOf("Rear"), off.get());
    EXPECT_FALSE(rearGlow1->activeSelf());
    EXPECT_FALSE(rearGlow2->activeSelf());
    lights->StopMove(true);
    EXPECT_EQ(MaterialOf("Stop"), on.get());
    // The same call switches the headlights on and off again, with the lamp, the beams and the
    // button changing together.
    lights->FrontLight();
    EXPECT_EQ(MaterialOf("Front"), on.get());
    EXPECT_TRUE(beam1->activeSelf());
    EXPECT_FLOAT_EQ(head->color.b, 1);
    EXPECT_FLOAT_EQ(head->color.a, 0.9f);
    lights->FrontLight();
    EXPECT_EQ(MaterialOf("Front"), off.get());
    EXPECT_FALSE(beam2->activeSelf());
    // Switched off, the button falls back to the opacity of 0.4.
    EXPECT_FLOAT_EQ(head->color.a, 0.4f);
}

}  // namespace
