// The browser build's run: the page's frame callback plays the frames, since a page may not
// loop forever. main() returns at once; the page hears the end through `Module.onGameEnd`.
#pragma once

#include "platform/runner/Runner.h"

namespace engine {

// Starts the run and hands it to the browser; the exit status when it is over before a frame.
int RunInBrowser(const Options& options, const GameSetup& setup);

}  // namespace engine
