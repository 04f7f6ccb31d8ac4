// Runs the game: sets up the engine and its services for a window or a headless run, loads
// the first scene, plays the frames (and a script), then writes the screenshot and the dump.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/runner/Options.h"
#include "platform/runner/Script.h"
#include "platform/system/DataFolderLock.h"

namespace engine {

class Application;
class Clock;
class Engine;
class Platform;
class ScriptPlayer;

struct GameSetup {
    std::function<void(Engine&)> registerScenes;
    std::string firstScene;  // used when --scene is not given
};

// One run in steps, so that a loop or a browser's frame callback can drive it alike.
class GameRun {
public:
    GameRun(const Options& options, const GameSetup& setup, std::ostream& out, std::ostream& err);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The exit status when the run is over before its first frame (a listing, a bad scene or
    // script, no window); nullopt when frames are to follow.
    std::optional<int> Start();
    // One frame; false, drawing nothing, once the run is over (`stopSignal`: the number of a
    // signal that asked it to end, 0 for none).
    bool Step(int stopSignal = 0);
    // The bench line and the dump; the exit status.
    int Finish();

private:
    Options o;
    std::optional<DataFolderLock> lock;  // before the engine: let go after the store's last commit
    GameSetup setup;
    std::ostream& out;
    std::ostream& err;
    std::unique_ptr<Engine> engine;
    ScriptResult script;
    Clock* clock = nullptr;
    Application* app = nullptr;
    std::unique_ptr<Platform> platform;
    ScriptPlayer* player = nullptr;
    int frames = 0;
    int limit = -1;
    int stoppedBy = 0;
    std::chrono::steady_clock::time_point started, last;
};

// Exit status: 0 for a good run, 2 for a bad command line, scene, script or data folder, or a
// data folder another game is using (nothing is written to the store then), 1 when the game
// could not start. `stopSignal` holds the number of a signal that asked the run to end (0
// while none): the run ends after its frame, commits, and answers 128 + that number.
int RunGame(const Options& options, const GameSetup& setup, std::ostream& out, std::ostream& err,
            const volatile std::sig_atomic_t* stopSignal = nullptr);

}  // namespace engine
