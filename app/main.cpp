// The `ridgeback` executable: the game in a window, or headless for scripts and tests.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "platform/runner/BrowserRun.h"
#include "platform/runner/Options.h"
#include "platform/runner/Runner.h"

#ifndef __EMSCRIPTEN__
namespace {
volatile std::sig_atomic_t stopRequested = 0;  // set by SIGINT/SIGTERM; the loop ends and the store commits
void OnStopSignal(int) {
    stopRequested = 1;
}
}  // namespace
#endif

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
    engine::GameSetup setup{content::RegisterScenes, content::FirstScene()};
#ifdef __EMSCRIPTEN__
    // The page passes the flags through its address; its frame callback plays the frames.
    return engine::RunInBrowser(parsed.options, setup);
#else
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    return engine::RunGame(parsed.options, setup, std::cout, std::cerr, &stopRequested);
#endif
}
