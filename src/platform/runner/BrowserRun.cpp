#include "platform/runner/BrowserRun.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <iostream>
#include <memory>

namespace engine {

namespace {

void OnFrame(void* arg) {
    auto* run = static_cast<GameRun*>(arg);
    if (run->Step()) return;
    std::unique_ptr<GameRun> owned(run);  // taken back from the browser's callback
    emscripten_cancel_main_loop();
    const int status = owned->Finish();
    owned.reset();  // closes the store before the page copies it to storage
    std::cout.flush();
    EM_ASM(
        {
            if (Module.onGameEnd) Module.onGameEnd($0);
        },
        status);
}

}  // namespace

int RunInBrowser(const Options& options, const GameSetup& setup) {
    auto run = std::make_unique<GameRun>(options, setup, std::cout, std::cerr);
    if (std::optional<int> early = run->Start()) {
        EM_ASM(
            {
                if (Module.onGameEnd) Module.onGameEnd($0);
            },
            *early);
        return *early;
    }
    // Zero frames per second: the browser's own frame callback sets the pace. The run now
    // belongs to the callback, which deletes it when the run is over.
    emscripten_set_main_loop_arg(OnFrame, run.release(), 0, false);
    return 0;
}

}  // namespace engine

#endif
