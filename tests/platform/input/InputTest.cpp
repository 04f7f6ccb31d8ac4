#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {
protected:
    InputTest() {
        auto& in = engine().AddService(std::make_unique<Input>());
        script = &static_cast<ScriptedInputSource&>(in.AddSource(std::make_unique<ScriptedInputSource>()));
    }
    // One token per frame: "HD" held and down this frame, "H" held, "U" up this frame, "-" nothing.
    std::string KeyFrames(const std::string& key, int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            Step();
            std::string token = std::string(Input::GetKey(key) ? "H" : "") +
                                (Input::GetKeyDown(key) ? "D" : "") + (Input::GetKeyUp(key) ? "U" : "");
            out += (i ? " " : "") + (token.empty() ? "-" : token);
        }
        return out;
    }
    ScriptedInputSource* script = nullptr;
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    struct Case {
        const char* what;
        std::function<void(ScriptedInputSource&)> act;
        const char* frames;
    };
    std::vector<Case> cases = {
        // the script's `key NAME`: down in one frame, up in the next
        {"tap", [](auto& s) { s.Tap("escape"); }, "HD U - -"},
        // 0.05 s at 60 fps is three frames held
        {"hold", [](auto& s) { s.Hold("escape", 0.05f); }, "HD H H U -"},
        // a press and release in one poll are spread over two frames
        {"press+release",
         [](auto& s) {
             s.Press("escape");
             s.Release("escape");
         },
         "HD U - -"},
        {"press only", [](auto& s) { s.Press("escape"); }, "HD H H H"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        script->Release("escape");  // tidy up after the case before
        Step(3);
        c.act(*script);
        std::string expected = c.frames;
        int frames = static_cast<int>(std::count(expected.begin(), expected.end(), ' ')) + 1;
        EXPECT_EQ(KeyFrames("escape", frames), expected);
    }
}

TEST_F(InputTest, HoldCountsUnscaledTimeSoItEndsWhilePaused) {
    Time::SetTimeScale(0);
    script->Hold("w", 0.5f);
    Step(30);
    EXPECT_TRUE(Input::GetKey("w"));
    Step();
    EXPECT_TRUE(Input::GetKeyUp("w"));
}

TEST_F(InputTest, ScriptedDragGoesBeganMovedEndedWithPixelDeltas) {
    script->TouchDrag(100, 200, 60, -30, 0.1f);  // six frames at 60 fps
    std::vector<std::string> phases;
    Vector2 travelled;
    Vector2 last;
    for (int i = 0; i < 9; ++i) {
        Step();
        if (Input::touchCount() == 0) {
            phases.push_back("none");
            continue;
        }
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        phases.push_back(TouchPhaseName(t.phase));
        travelled += t.deltaPosition;
        last = t.position;
    }
    std::vector<std::string> expected = {"Began", "Moved", "Moved", "Moved", "Moved",
                                         "Moved", "Ended", "none",  "none"};
    EXPECT_EQ(phases, expected);
    EXPECT_NEAR(last.x, 160, 1e-3);
    EXPECT_NEAR(last.y, 170, 1e-3);
    EXPECT_NEAR(travelled.x, 60, 1e-3);
    EXPECT_NEAR(travelled.y, -30, 1e-3);
}

TEST_F(InputTest, TapAndSecondFingerAndStationary) {
    script->TapAt(10, 10);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // finger 0 is the mouse on desktop, so a scripted finger 0 is too
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().x, 10);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // two fingers: the second takes the next free id; a finger that does not move is Stationary
    script->TouchDrag(0, 0, 0, 0, 0.05f);
    script->TouchDrag(50, 50, 30, 0, 0.05f);
    Step(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);  // out of range reads as no finger
}

TEST_F(InputTest, AxesFoldKeysAndStickIntoHorizontalAndVertical) {
    Step();
    EXPECT_EQ(Input::GetAxis("no such axis"), 0);
    script->SetAxis("Throttle", 0.25f);
    script->Press("d");
    script->SetStick(Stick::Left, {0, 0.1f});  // inside the dead zone
    Step();
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.25f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    script->Press("left");  // right and left cancel
    script->SetStick(Stick::Left, {0, -1});
    script->SetAxis("Vertical", -1);  // set and stick add up, but stay within -1..1
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1);
    // half tilt past a 0.2 dead zone reads 0.375 of full
    script->SetStick(Stick::Left, {0.5f, 0});
    Step();
    EXPECT_NEAR(Input::GetStick(Stick::Left).x, 0.375f, 1e-5);
}

class NoInput : public testing_support::EngineTest {};

TEST_F(NoInput, ShortFormsReadNothingWithoutTheService) {
    Step();
    EXPECT_FALSE(Input::GetKey("escape"));
    EXPECT_FALSE(Input::GetKeyDown("escape"));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    VirtualAxes::SetAxis("Horizontal", 1);  // nowhere to keep it: ignored
    EXPECT_EQ(VirtualAxes::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::screenWidth(), 1280);
}

}  // namespace
