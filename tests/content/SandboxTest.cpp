// The sandbox scene in a headless run: no GL anywhere, every component keeps its data, and
// its buttons answer both the script's clicks and scripted taps.
#include <gtest/gtest.h>

#include <functional>

#include "content/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/runner/Dump.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

Options Headless() {
    Options o;
    o.headless = true;
    return o;
}

class SandboxTest : public testing_support::EngineTest {
protected:
    SandboxTest() : platform(Headless()) {
        hooks = platform.Hooks();
        platform.AddServices(engine());
        content::RegisterScenes(engine());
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

    HeadlessPlatform platform;
    ScriptHooks hooks;
};

TEST_F(SandboxTest, AHeadlessFrameDrawsNothingAndKeepsEveryComponent) {
    RenderService* render = RenderService::Current();
    ASSERT_NE(render, nullptr);
    EXPECT_FALSE(render->DrawsFrames());
    EXPECT_GE(render->MeshRenderers().size(), 300u) << "terrain chunks, trees and rocks";
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name(), "Main Camera");
    // The valley sign stands in front of the camera, on screen.
    Vector3 sign = camera->WorldToScreenPoint(engine().Find("Valley Sign")->transform().position());
    EXPECT_GT(sign.z, 0);
    EXPECT_GT(sign.x, 0);
    EXPECT_LT(sign.x, 1280);
    Step(30);
    for (const LogLine& line : log().Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(SandboxTest, ButtonsAnswerScriptClicksAndTapsAndTheDumpShowsTheirTexts) {
    EXPECT_EQ(DumpedText("HUD/StatusPanel/StatusText"), "Sandbox: look around the valley");
    EXPECT_EQ(DumpedText("HUD/FireBtn/Label"), "Fire");

    ASSERT_TRUE(hooks.click(*engine().Find("HUD/EnterCarBtn")));
    EXPECT_EQ(DumpedText("HUD/StatusPanel/StatusText"), "No car here yet");
    EXPECT_FALSE(hooks.click(*engine().Find("HUD/StatusPanel"))) << "no button there";

    // A finger on the fire button, bottom right: 30 px in, the second button up.
    hooks.touchDrag(1160, 156, 0, 0, 0.1f);
    Step(10);
    EXPECT_EQ(DumpedText("HUD/StatusPanel/StatusText"), "Bang!");
}

}  // namespace
