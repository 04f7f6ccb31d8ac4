// Touches go to the topmost widget that takes them; what cannot take them lets them through.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Buttons made by the fixture write their events to the journal as "Name.down", "Name.up" and
// "Name.click". Comparing the whole journal therefore checks the order of events and also that no
// other button heard anything.
class PointerRoutingTest : public testing_support::UiTest {};

using Journal = std::vector<std::string>;

TEST_F(PointerRoutingTest, TheTopmostWidgetTakesTheTap) {
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "Under", {100, 100});
    MakeButton(canvas, "Over", {150, 150});  // later in the hierarchy: drawn on top
    Step();
    Tap(175, 175);  // inside both
    // This point is left of and below the corner of "Over" at (150, 150).
    Tap(110, 110);  // only the lower one
    EXPECT_EQ(journal,
              (Journal{"Over.down", "Over.up", "Over.click", "Under.down", "Under.up", "Under.click"}));
}

TEST_F(PointerRoutingTest, WhatCannotTakeATouchLetsItThrough) {
    struct Case {
        const char* what;
        // A plain function pointer, so the covers can't capture the fixture and reach the engine
        // through Engine::Current() instead.
        void (*cover)(GameObject& over);  // changes the upper button
        const char* gets;                 // who clicks; empty when the cover swallows the tap
    };
    const Case cases[] = {
        {"not interactable", [](GameObject& o) { o.GetComponent<Button>()->interactable = false; }, "Under"},
        {"button disabled", [](GameObject& o) { o.GetComponent<Button>()->SetEnabled(false); }, "Under"},
        {"hidden", [](GameObject& o) { o.SetActive(false); }, "Under"},
        {"image no raycast target", [](GameObject& o) { o.GetComponent<Image>()->raycastTarget = false; },
         "Under"},
        {"a label child that takes touches goes to its button",
         [](GameObject& o) {
             // The label lies over the whole button and has no Button of its own, so the touch it
             // takes must be passed up to the parent.
             GameObject& label = Engine::Current().CreateObject("Label", &o.transform());
             label.AddComponent<RectTransform>().Stretch();
             label.AddComponent<Text>().raycastTarget = true;
         },
         "Over"},
        {"a panel with no button swallows it",
         [](GameObject& o) { Engine::Current().DestroyImmediate(*o.GetComponent<Button>()); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        GameObject& canvas = MakeCanvas();
        MakeButton(canvas, "Under", {100, 100});
        // Both buttons sit at the same spot and the cover is applied before the Step, so the
        // change to the upper one alone decides who gets the tap.
        c.cover(MakeButton(canvas, "Over", {100, 100}).gameObject());
        Step();
        Tap(150, 150);
        std::string want = c.gets;
        EXPECT_EQ(journal,
                  want.empty() ? Journal{} : (Journal{want + ".down", want + ".up", want + ".click"}));
        // Left alive, this canvas would still have buttons under the next case's tap.
        engine().DestroyImmediate(canvas);
    }
}

TEST_F(PointerRoutingTest, AHigherSortingOrderWinsOverHierarchyOrder) {
    // Made first, so hierarchy order alone would put it underneath; only its order of 5 against 0
    // lifts it on top.
    GameObject& top = MakeCanvas("Top", 5);
    GameObject& base = MakeCanvas("Base", 0);  // later, but sorted under
    MakeButton(top, "TopBtn", {0, 0});
    MakeButton(base, "BaseBtn", {0, 0});
    Step();
    Tap(50, 50);
    EXPECT_EQ(journal, (Journal{"TopBtn.down", "TopBtn.up", "TopBtn.click"}));
    EXPECT_EQ(ui->Raycast({50, 50}).button,
              top.transform().Find("TopBtn")->gameObject().GetComponent<Button>());
}

TEST_F(PointerRoutingTest, AHeldButtonStaysHeldUntilTheFingerLiftsAndClicksOnlyInside) {
    GameObject& canvas = MakeCanvas();
    Button& gas = MakeButton(canvas, "Gas", {0, 0});
    Step();
    // A drag that starts on the pedal and slides off it: held all the way, no click.
    script->TouchDrag(50, 50, 300, 0, 0.5f);
    Step(5);
    EXPECT_TRUE(gas.isHeld());
    EXPECT_EQ(gas.CurrentTint(), gas.pressedColor);
    EXPECT_TRUE(ui->IsPointerOverUi(0));
    // Enough steps to outlast the drag, which ends at x = 350, off the button: the release gives
    // an "up" but no click.
    Step(40);
    EXPECT_FALSE(gas.isHeld());
    EXPECT_FALSE(ui->IsPointerOverUi(0));
    EXPECT_EQ(journal, (Journal{"Gas.down", "Gas.up"}));

    // Hiding a held pedal lets go of it.
    journal.clear();
    // A drag of zero distance is simply a finger held still for a second.
    script->TouchDrag(50, 50, 0, 0, 1);
    Step(3);
    ASSERT_TRUE(gas.isHeld());
    gas.gameObject().SetActive(false);
    // Checked with no Step after the hiding, so the release cannot wait for the next frame. The
    // journal then shows an "up" without a click.
    EXPECT_FALSE(gas.isHeld());
    EXPECT_EQ(journal, (Journal{"Gas.down", "Gas.up"}));
}

TEST_F(PointerRoutingTest, ASliderFollowsItsFinger) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeBox(canvas, "Sensitivity", {100, 100}, {200, 40});
    auto& slider = o.AddComponent<Slider>();
    slider.minValue = 1;
    slider.maxValue = 5;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Step();
    // The box spans x from 100 to 300, so x = 150 is 0.25 of the way and gives 1 + 0.25 * 4 = 2,
    // while the end at x = 250 gives 1 + 0.75 * 4 = 4.
    script->TouchDrag(150, 120, 100, 0, 0.25f);  // a quarter of the way to three quarters
    Step(30);
    EXPECT_NEAR(slider.value(), 4, 1e-3);
    // front() on an empty vector is undefined, so the test must stop here if no change was heard.
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.front(), 2, 1e-3);
    slider.wholeNumbers = true;
    // Rounded to the nearest whole number, not cut down to 2; the 99 below is then clamped to
    // maxValue.
    slider.SetValue(2.6f);
    EXPECT_EQ(slider.value(), 3);
    slider.SetValue(99);
    EXPECT_EQ(slider.value(), 5);
}

}  // namespace
