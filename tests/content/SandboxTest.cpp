// The sandbox scene in a headless run: no GL anywhere, every component keeps its data, and
// its buttons answer both the script's clicks and scripted taps.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"

#include <functional>

#include "hunt/GameController3.h"
#include "platform/packages/character/Rifle.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/runner/Dump.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

class SandboxTest : public content_test::GameSceneTest {
protected:
    SandboxTest() : GameSceneTest(false) {
        engine().LoadSceneNow("sandbox");
        Step();
    }

    // The text of the object at `path` as the headless dump shows it, or "" when it has none.
    std::string DumpedText(const std::string& path) {
        nlohmann::json scene = BuildDump(engine(), {"scene"})["scene"];
        std::string found;
        std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                                  const std::string& prefix) {
            std::string here = prefix.empty() ? node["name"].get<std::string>()
                                              : prefix + "/" + node["name"].get<std::string>();
            if (here == path && node.contains("text")) found = node["text"];
            if (node.contains("children"))
                for (const auto& child : node["children"])
                    walk(child, here);
        };
        for (const auto& root : scene["objects"])
            walk(root, "");
        return found;
    }
};

TEST_F(SandboxTest, AHeadlessFrameDrawsNothingAndKeepsEveryComponent) {
    RenderService* render = RenderService::Current();
    ASSERT_NE(render, nullptr);
    EXPECT_FALSE(render->DrawsFrames());
    EXPECT_GE(render->MeshRenderers().size(), 300u) << "terrain chunks, trees and rocks";
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name(), "TpsCamera");  // on foot until the hunter has boarded
    Step(30);
    for (const LogLine& line : log().Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(SandboxTest, ButtonsAnswerScriptClicksAndTapsAndTheDumpShowsTheirTexts) {
    EXPECT_EQ(DumpedText("HUD/TopBar/ScoreText"), "Score 0");
    EXPECT_FALSE(hooks.click(*engine().Find("HUD/TopBar"))) << "no button there";
    // Both displays are off until the first boarding is over; show the on-foot one as
    // getting out does, while the hunter still stands by the car with his rifle raised.
    GameController3::Instance->playerFpsGui->SetActive(true);
    EXPECT_EQ(DumpedText("HUD/FpsGui/FireBtn/Label"), "Fire");
    auto* rifle = engine().Find("Hunter")->GetComponent<Rifle>();
    ASSERT_NE(rifle, nullptr);
    rifle->fireInterval = 0;  // no bolt to work between the two shots of this test
    Step(36);
    const int before = rifle->shotsFired;
    ASSERT_TRUE(hooks.click(*engine().Find("HUD/FpsGui/FireBtn")));
    EXPECT_EQ(rifle->shotsFired, before + 1);
    // A finger on the fire button, bottom right (40 px in, 150 px square).
    hooks.touchDrag(1165, 115, 0, 0, 0.1f);
    Step(10);
    EXPECT_EQ(rifle->shotsFired, before + 2);
}

}  // namespace
