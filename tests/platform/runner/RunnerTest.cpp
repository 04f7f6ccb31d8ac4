/*
 * Runs whole games in-process through RunGame and judges them by exit status, output and error
 * text. TestWorld supplies a tiny scene, RunWith parses the arguments as the command line would be
 * and collects both streams, and RunWithin adds a time limit for runs that might block. The tests
 * cover repeatable dumps, the dump's JSON, refused input, the lock on the data folder and stopping
 * by signal. A run refused at the start gives status 2.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/runner/Runner.h"
#include "platform/runner/Script.h"
#include "platform/system/Analytics.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/PrefStore.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Wanders by the engine's random source, so a different seed gives a different dump.
class Wanderer : public Behaviour {
public:
    void Update() override {
        // Moves in world space along X and Z, drawing two random numbers per frame, so the
        // walker's position in the dump depends on the seed.
        transform().Translate({Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)}, Space::World);
    }
};

// Sends one analytics event as the scene starts, so the events file is opened.
class Reporter : public Behaviour {
public:
    void Start() override {
        // The service may be absent, in which case nothing is sent.
        if (auto* a = Engine::Current().GetService<Analytics>()) a->CustomEvent("started");
    }
};

// Sets up the game for RunGame, which is given this function together with the scene name "world";
// the two names must match.
void TestWorld(Engine& e) {
    e.RegisterScene("world", [](Scene& s) {
        auto& a = s.CreateObject("Walker");
        a.AddComponent<Wanderer>();
        a.AddComponent<Reporter>();
        // The child hangs below the walker, so the dump lists it under the walker's children and
        // not among the root objects.
        s.CreateObject("Child", &a.transform()).tag = "Marker";
    });
}

// What a finished run leaves behind: its exit status and the full text of both streams.
struct Run {
    int status;
    std::string out, err;
};

// Adds the data folder to the arguments, parses them and runs the game to its end on the calling
// thread. A parse error fails the test but does not stop the run, so the arguments given here
// should be valid. The stop flag stands in for the one a signal handler would set; null means that
// there is none.
Run RunWith(std::vector<std::string> args, const std::filesystem::path& dataDir,
            const volatile std::sig_atomic_t* stop = nullptr) {
    args.push_back("--data-dir");
    args.push_back(dataDir.string());
    auto parsed = ParseOptions(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    std::ostringstream out, err;
    int status = RunGame(parsed.options, {TestWorld, "world"}, out, err, stop);
    return {status, out.str(), err.str()};
}

// A run that blocks for ever must fail the test, not hang the suite: the run goes on a thread
// of its own, and a run still going after the timeout ends the whole test program.
Run RunWithin(std::chrono::seconds timeout, std::vector<std::string> args,
              const std::filesystem::path& dataDir) {
    // The launch policy forces a thread of its own; a deferred task would not start until get, and
    // wait_for would not report it as ready. The lambda copies its arguments, so the thread does
    // not depend on this frame.
    auto run = std::async(std::launch::async, [=] { return RunWith(args, dataDir); });
    if (run.wait_for(timeout) != std::future_status::ready) {
        std::fprintf(stderr, "the run did not end within %lld s\n", static_cast<long long>(timeout.count()));
        // Returning or failing an assertion is not enough here: the destructor of a future from
        // std::async waits for its task, so it would hang on the blocked run. _Exit ends the
        // process without running destructors.
        std::_Exit(1);
    }
    return run.get();
}

class Runner : public ::testing::Test {
protected:
    std::filesystem::path dir = testing_support::MakeTempDir();
    // The folder goes when the fixture does, after the test body and whether or not it passed.
    ~Runner() override { std::filesystem::remove_all(dir); }
};

TEST_F(Runner, TheSameSeedAndScriptGiveTheSameDump) {
    // The script slows time, moves the walker and quits, so the comparison covers scripted changes
    // as well as random ones.
    std::ofstream(dir / "s.txt") << "at 0.1 timescale 0.5\nat 0.5 teleport Walker 5 0 5\nat 1 quit\n";
    auto script = (dir / "s.txt").string();
    auto a = RunWith({"--headless", "--seed", "3", "--script", script, "--dump", "scene,log"}, dir);
    auto b = RunWith({"--headless", "--seed", "3", "--script", script, "--dump", "scene,log"}, dir);
    auto c = RunWith({"--headless", "--seed", "4", "--script", script, "--dump", "scene,log"}, dir);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // Without this check a dump that ignored the random source would pass the one above.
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
    // Components are dumped in the order in which TestWorld added them, so Wanderer comes first.
    EXPECT_EQ(walker["components"][0]["type"], "Wanderer");
    EXPECT_EQ(walker["components"][0]["enabled"], true);
    EXPECT_EQ(walker["children"][0]["tag"], "Marker");
}

TEST_F(Runner, BadScenesAndScriptsExitWithTwoAndWriteNothing) {
    // The first line is valid and the second is not, and one bad line is enough to refuse the
    // whole script.
    std::ofstream(dir / "bad.txt") << "at 1 quit\nat 2 jump\n";
    auto scene = RunWith({"--headless", "--scene", "nowhere"}, dir);
    EXPECT_EQ(scene.status, 2);
    EXPECT_EQ(scene.err, "ridgeback: unknown scene 'nowhere' (see --list-scenes)\n");
    auto script = RunWith({"--headless", "--script", (dir / "bad.txt").string()}, dir);
    EXPECT_EQ(script.status, 2);
    EXPECT_EQ(script.err, "ridgeback: " + (dir / "bad.txt").string() + ":2: unknown command 'jump'\n");
    // A missing preference store shows that both runs were turned down before any save was opened.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite"));
}

TEST_F(Runner, TheDumpIsValidJsonWhateverBytesItHolds) {
    {
        // The inner scope closes the store before the run opens the same folder.
        auto store = PrefStore::Open(dir);
        store->SetString("name\xff", "value\xfe\xc3");
    }
    // These stray bytes reach the log by way of the click path, while the ones above come through
    // the preferences, so two parts of the dump are tested.
    std::ofstream(dir / "s.txt") << "at 0.1 click Menu/\xff\xfe\nat 0.2 quit\n";
    auto r = RunWith({"--headless", "--script", (dir / "s.txt").string(), "--dump", "prefs,log"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // With exceptions turned off, a parse failure gives a discarded value, which the next line can
    // report as a plain test failure.
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_TRUE(j["prefs"].contains("name\xef\xbf\xbd"));  // U+FFFD in place of the stray byte
}

// A FIFO where a save belongs would block the first read for ever; the game says so and
// runs from memory instead.
TEST_F(Runner, ASaveFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "leaderboards.json", "events.jsonl"}) {
        SCOPED_TRACE(name);
        const auto data = dir / name;  // one folder per case
        std::filesystem::create_directories(data);
        ASSERT_EQ(::mkfifo((data / name).c_str(), 0600), 0);
        // The time limit matters here: opening a FIFO for reading blocks until someone opens it
        // for writing, and nobody does.
        auto r = RunWithin(std::chrono::seconds(20), {"--headless", "--frames", "3", "--dump", "log"}, data);
        EXPECT_EQ(r.status, 0) << r.err;
        // The refusal is looked for in the dumped log, as the run itself goes on and ends with
        // status 0.
        EXPECT_NE(r.out.find("is a FIFO, not a regular file"), std::string::npos) << r.out;
    }
}

TEST_F(Runner, AScriptMustBeARegularFileOfSaneSize) {
    std::filesystem::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const std::string& script :
         {(dir / "folder").string(), (dir / "fifo").string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(script);
        auto r = RunWithin(std::chrono::seconds(20), {"--headless", "--script", script}, dir);
        EXPECT_EQ(r.status, 2);
        // The match stops after "is a" because the rest of the message differs between a folder, a
        // FIFO and a device.
        EXPECT_NE(r.err.find(script + ": cannot read the script file (is a"), std::string::npos) << r.err;
    }
    // One byte over the limit, and made up of nothing but a comment, so the size is the one reason
    // to refuse it.
    std::ofstream(dir / "big.txt") << std::string(kMaxScriptBytes + 1, '#');
    auto big = RunWith({"--headless", "--script", (dir / "big.txt").string()}, dir);
    EXPECT_EQ(big.status, 2);
    EXPECT_NE(big.err.find("is larger than"), std::string::npos) << big.err;
}

TEST_F(Runner, ASecondGameOnTheSameDataFolderIsRefused) {
    {
        // The lock is held by this very process, which is why the message below names the test's
        // own process id. The run must be refused even so.
        DataFolderLock running(dir);  // as a game running in another process holds it
        ASSERT_TRUE(running.Held());
        auto r = RunWith({"--headless", "--frames", "1"}, dir);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "ridgeback: the data folder " + dir.string() +
                             " is in use by another game (process " + std::to_string(::getpid()) +
                             "); close that game first or give another --data-dir\n");
    }
    EXPECT_EQ(RunWith({"--headless", "--frames", "1"}, dir).status, 0);  // free again once it ends
}

TEST_F(Runner, ADataFolderThatIsAFileOrAnUnwritableScreenshotStopsTheRunBeforeItStarts) {
    std::ofstream(dir / "file") << "x";
    // The data folder passed here is the regular file just written.
    auto file = RunWith({"--headless", "--frames", "1"}, dir / "file");
    EXPECT_EQ(file.status, 2);
    EXPECT_EQ(file.err, "ridgeback: the data folder " + (dir / "file").string() +
                            " is not a folder (give another with --data-dir)\n");
    const auto shot = (dir / "no-such-folder" / "shot.png").string();
    auto screenshot = RunWith({"--frames", "1", "--screenshot", shot}, dir);
    EXPECT_EQ(screenshot.status, 2);
    EXPECT_EQ(screenshot.err, "ridgeback: --screenshot " + shot + ": there is no folder " +
                                  (dir / "no-such-folder").string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite"));
}

TEST_F(Runner, AStopSignalEndsTheRunSavedWithTheSignalsStatus) {
    // The flag is set before the run starts, as if the signal had already arrived.
    volatile std::sig_atomic_t stop = SIGTERM;
    auto r = RunWith({"--headless", "--dump", "scene"}, dir, &stop);
    // The shell's convention for a program ended by a signal; SIGTERM is 15, so the status is 143.
    EXPECT_EQ(r.status, 128 + SIGTERM);
    EXPECT_FALSE(r.out.empty());  // the dump is still written
}

}  // namespace
