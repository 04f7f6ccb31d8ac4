#include "platform/runner/Runner.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/packages/ads/CachingNetwork.h"
#include "platform/packages/ads/PlacementNetwork.h"
#include "platform/packages/social/GameServices.h"
#include "platform/runner/Dump.h"
#include "platform/runner/Platform.h"
#include "platform/runner/ScriptPlayer.h"
#include "platform/system/Analytics.h"
#include "platform/system/Application.h"
#include "platform/system/AssetLocator.h"
#include "platform/system/Clock.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/PrefStore.h"

namespace engine {

namespace {

constexpr int kDefaultHeadlessFrames = 600;  // ten seconds when nothing else says when to stop

int Fail(std::ostream& err, const std::string& message, int status = 2) {
    err << "ridgeback: " << message << "\n";
    return status;
}

// Why the screenshot could not be written at the end of the run, found before it starts.
std::string ScreenshotProblem(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return "is a folder";
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec)) return "there is no folder " + folder.string();
    if (::access(folder.c_str(), W_OK) != 0) return "cannot write in " + folder.string();
    if (std::filesystem::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return "cannot be written";
    return {};
}

}  // namespace

GameRun::GameRun(const Options& options, const GameSetup& setup, std::ostream& out, std::ostream& err)
    : o(options), setup(setup), out(out), err(err) {}

// The platform goes first, then the engine with the services it was given, and the data
// folder's lock only after the store's last commit (member order).
GameRun::~GameRun() = default;

std::optional<int> GameRun::Start() {
    EngineConfig cfg;
    cfg.seed = o.seed;
    cfg.headless = o.headless;
    cfg.echoLog = !o.Dumps("log");
    engine = std::make_unique<Engine>(cfg);
    if (setup.registerScenes) setup.registerScenes(*engine);

    if (o.listScenes) {
        for (const auto& name : engine->SceneNames())
            out << name << "\n";
        return 0;
    }
    // Everything a bad run could trip on is checked before the store is opened.
    std::string scene = o.scene.empty() ? setup.firstScene : o.scene;
    if (scene.empty() && !engine->SceneNames().empty()) scene = engine->SceneNames().front();
    if (!engine->HasScene(scene))
        return Fail(err, fmt::format("unknown scene '{}' (see --list-scenes)", scene));
    if (!o.script.empty()) {
        script = LoadScript(o.script);
        if (!script.ok()) return Fail(err, script.error);
    }
    if (!o.headless && !o.screenshot.empty() && o.frames < 0)
        return Fail(err, "--screenshot needs --frames (the frame to take)");
    if (o.headless && !o.screenshot.empty()) return Fail(err, "--screenshot needs a window: drop --headless");
    if (!o.screenshot.empty())
        if (std::string problem = ScreenshotProblem(o.screenshot); !problem.empty())
            return Fail(err, fmt::format("--screenshot {}: {}", o.screenshot, problem));

    DataDirectory dataDir(o.dataDir);
    if (std::error_code ec;
        std::filesystem::exists(dataDir.Path(), ec) && !std::filesystem::is_directory(dataDir.Path(), ec))
        return Fail(err, fmt::format("the data folder {} is not a folder (give another with --data-dir)",
                                     dataDir.Path().string()));
    if (dataDir.Ensure()) {
        lock.emplace(dataDir.Path());
        if (lock->Refused()) return Fail(err, lock->Refusal());
    }
    const auto& assetRoots = assets::Roots();
    if (assetRoots.empty())
        Debug::LogWarning(
            "no assets folder beside the game, installed or in its sources: built-in sounds only");
    else
        Debug::Log(fmt::format("assets from {}", assetRoots.front().string()));
    clock = &engine->AddService(std::make_unique<Clock>());
    // Headless, the date moves with the frames, not the wall: a run reads the same however fast it goes.
    if (o.headless) clock->Set(Clock::SystemNow());
    clock->Advance(o.clockOffset);
    app = &engine->AddService(std::make_unique<Application>());
    app->SetScreenSize(o.width, o.height);
    platform = CreatePlatform(*engine, o);
    if (!platform) return Fail(err, "the window could not be opened (see the log)", 1);
    if (!o.script.empty())
        engine->AddService(
            std::make_unique<ScriptPlayer>(std::move(script.commands), o.script, platform->Hooks()));
    platform->AddServices(*engine);
    engine->AddService(PrefStore::Open(dataDir.Path()));
    engine->AddService(std::make_unique<Analytics>(dataDir.Path()));
    // The two ad networks and the game services answer from the start, so a first scene's
    // requests are heard (the window fits them with their on-screen players after a frame).
    engine->AddService(std::make_unique<PlacementNetwork>());
    engine->AddService(std::make_unique<CachingNetwork>());
    engine->AddService(std::make_unique<GameServices>(dataDir.Path()));

    engine->LoadSceneNow(scene);
    player = engine->GetService<ScriptPlayer>();
    limit = o.frames;
    if (limit < 0 && o.headless && !player) limit = kDefaultHeadlessFrames;
    started = last = std::chrono::steady_clock::now();
    return std::nullopt;
}

bool GameRun::Step(int stopSignal) {
    if (limit >= 0 && frames >= limit) return false;
    if (engine->QuitRequested() || app->QuitRequested()) return false;
    if (stopSignal) {
        stoppedBy = stopSignal;
        return false;
    }
    if (o.headless && o.frames < 0 && player && player->Finished()) return false;
    float dt = o.dt;
    if (!o.headless && !o.fixedDt) {  // a given --dt steps a window too, to catch an exact moment
        auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (frames == 0) dt = 1.0f / 60.0f;
    }
    if (frames == limit - 1 && !o.screenshot.empty()) platform->RequestScreenshot(o.screenshot);
    engine->Frame(dt);
    if (o.headless) clock->Advance(dt);
    platform->AfterFrame();
    ++frames;
    return true;
}

int GameRun::Finish() {
    if (o.bench) {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        out << fmt::format("frames: {}  seconds: {:.3f}  fps: {:.1f}  mean frame: {:.3f} ms\n", frames,
                           seconds, frames / seconds, 1000.0 * seconds / std::max(1, frames));
    }
    int status = platform->ScreenshotFailed() ? 1 : 0;
    // Stopped by a signal: the store still commits as the engine goes, and the status says so.
    if (stoppedBy) status = 128 + stoppedBy;
    // Paths, keys and log lines may hold any bytes; the dump stays valid JSON all the same.
    if (!o.dump.empty())
        out << BuildDump(*engine, o.dump).dump(1, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
    return status;
}

int RunGame(const Options& o, const GameSetup& setup, std::ostream& out, std::ostream& err,
            const volatile std::sig_atomic_t* stopSignal) {
    GameRun run(o, setup, out, err);
    if (std::optional<int> early = run.Start()) return *early;
    while (run.Step(stopSignal ? *stopSignal : 0)) {
    }
    return run.Finish();
}

}  // namespace engine
