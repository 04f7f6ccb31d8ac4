#include "platform/render/RasteriserThreads.h"

#include <cstdlib>
#include <string>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

namespace engine {
namespace {

constexpr int kFewCores = 4;

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// The cores this process may run on, which a pinned run (taskset) narrows.
int CoresAllowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return 0;
}
#endif

}  // namespace

int RasteriserThreadsFor(int cores) {
    if (cores <= 0 || cores > kFewCores) return 0;
    return 2 * cores;
}

void TuneSoftwareRasteriser() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    int threads = RasteriserThreadsFor(CoresAllowed());
    // A count already in the environment is the player's (or a test's) and wins.
    if (threads > 0) setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
#endif
}

}  // namespace engine
