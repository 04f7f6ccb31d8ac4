// Runs the game: sets up the engine and its services for a window or a headless run, loads
// the first scene, plays the frames (and a script), then writes the screenshot and the dump.
#pragma once

#include <csignal>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/runner/Options.h"

namespace engine {

class Engine;

struct GameSetup {
    std::function<void(Engine&)> registerScenes;
    std::string firstScene;  // used when --scene is not given
};

// Exit status: 0 for a good run, 2 for a bad command line, scene, script or data folder, or a
// data folder another game is using (nothing is written to the store then), 1 when the game
// could not start. `stopSignal` holds the number of a signal that asked the run to end (0
// while none): the run ends after its frame, commits, and answers 128 + that number.
int RunGame(const Options& options, const GameSetup& setup, std::ostream& out, std::ostream& err,
            const volatile std::sig_atomic_t* stopSignal = nullptr);

}  // namespace engine
