#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/runner/Runner.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Wanders by the engine's random source, so a different seed gives a different dump.
class Wanderer : public Behaviour {
public:
    void Update() override {
        transform().Translate({Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)}, Space::World);
    }
};

void TestWorld(Engine& e) {
    e.RegisterScene("world", [](Scene& s) {
        auto& a = s.CreateObject("Walker");
        a.AddComponent<Wanderer>();
        s.CreateObject("Child", &a.transform()).tag = "Marker";
    });
}

struct Run {
    int status;
    std::string out, err;
};

Run RunWith(std::vector<std::string> args, const std::filesystem::path& dataDir) {
    args.push_back("--data-dir");
    args.push_back(dataDir.string());
    auto parsed = ParseOptions(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    std::ostringstream out, err;
    int status = RunGame(parsed.options, {TestWorld, "world"}, out, err);
    return {status, out.str(), err.str()};
}

class Runner : public ::testing::Test {
protected:
    std::filesystem::path dir = testing_support::MakeTempDir();
    ~Runner() override { std::filesystem::remove_all(dir); }
};

TEST_F(Runner, TheSameSeedAndScriptGiveTheSameDump) {
    std::ofstream(dir / "s.txt") << "at 0.1 timescale 0.5\nat 0.5 teleport Walker 5 0 5\nat 1 quit\n";
    auto script = (dir / "s.txt").string();
    auto a = RunWith({"--headless", "--seed", "3", "--script", script, "--dump", "scene,log"}, dir);
    auto b = RunWith({"--headless", "--seed", "3", "--script", script, "--dump", "scene,log"}, dir);
    auto c = RunWith({"--headless", "--seed", "4", "--script", script, "--dump", "scene,log"}, dir);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
}

TEST_F(Runner, DumpShape) {
    auto r = RunWith({"--headless", "--frames", "3", "--dump", "prefs,log,events,scene"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["prefs"].is_object());
    EXPECT_TRUE(j["log"].is_array());
    EXPECT_TRUE(j["events"].is_array());
    const auto& walker = j["scene"]["objects"][0];
    EXPECT_EQ(walker["name"], "Walker");
    EXPECT_EQ(walker["active"], true);
    EXPECT_EQ(walker["position"].size(), 3u);
    EXPECT_EQ(walker["components"][0]["type"], "Wanderer");
    EXPECT_EQ(walker["components"][0]["enabled"], true);
    EXPECT_EQ(walker["children"][0]["tag"], "Marker");
}

TEST_F(Runner, BadScenesAndScriptsExitWithTwoAndWriteNothing) {
    std::ofstream(dir / "bad.txt") << "at 1 quit\nat 2 jump\n";
    auto scene = RunWith({"--headless", "--scene", "nowhere"}, dir);
    EXPECT_EQ(scene.status, 2);
    EXPECT_EQ(scene.err, "ridgeback: unknown scene 'nowhere' (see --list-scenes)\n");
    auto script = RunWith({"--headless", "--script", (dir / "bad.txt").string()}, dir);
    EXPECT_EQ(script.status, 2);
    EXPECT_EQ(script.err, "ridgeback: " + (dir / "bad.txt").string() + ":2: unknown command 'jump'\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite"));
}

}  // namespace
