// The `ridgeback` executable: the game in a window, or headless for scripts and tests.
#include <signal.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "platform/runner/Options.h"
#include "platform/runner/Runner.h"

namespace {
// The signal that asked the game to stop: the loop ends and the store commits. The handler
// is reset at the first one, so a second Ctrl-C ends a game that is stuck at once.
volatile std::sig_atomic_t stopRequested = 0;
void OnStopSignal(int signal) {
    stopRequested = signal;
}

void CatchStopSignal(int signal) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = engine::ParseOptions(args);
    if (!parsed.ok()) {
        std::cerr << "ridgeback: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << engine::UsageText();
        return 0;
    }
    CatchStopSignal(SIGINT);
    CatchStopSignal(SIGTERM);
    engine::GameSetup setup{content::RegisterScenes, content::FirstScene()};
    const int status = engine::RunGame(parsed.options, setup, std::cout, std::cerr, &stopRequested);
    if (const int signal = stopRequested) {
        // Everything is saved; end the way a program killed by the signal ends, so that a
        // shell or a supervisor sees it was stopped.
        std::cout.flush();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}
