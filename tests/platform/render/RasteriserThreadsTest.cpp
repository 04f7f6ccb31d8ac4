/*
 * Checks how many rasteriser threads are chosen for a core count, and that a count already in the
 * environment survives tuning.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/RasteriserThreads.h"

using namespace engine;

namespace {

TEST(RasteriserThreadsTest, OnlyFewCoresGetMoreThreadsThanCores) {
    // One to four cores get double their number; an unknown count of 0, or five and more, gives 0.
    struct Case {
        int cores, threads;
    } cases[] = {{0, 0}, {1, 2}, {2, 4}, {4, 8}, {5, 0}, {15, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(RasteriserThreadsFor(c.cores), c.threads) << c.cores << " cores";
}

TEST(RasteriserThreadsTest, KeepsACountAlreadyAsked) {
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied, since the setenv below may invalidate the pointer getenv returned.
    std::string kept = before ? before : "";
    setenv("LP_NUM_THREADS", "3", 1);
    TuneSoftwareRasteriser();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
    if (before)
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

}  // namespace
