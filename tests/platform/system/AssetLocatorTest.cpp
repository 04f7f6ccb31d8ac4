#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/system/AssetLocator.h"

using engine::assets::Places;
using engine::assets::SearchOrder;
using Paths = std::vector<std::filesystem::path>;

TEST(AssetLocator, LooksBesideTheExecutableThenInstalledAndTheSourcesOnlyFromTheBuildFolder) {
    struct Row {
        const char* label;
        Places at;
        Paths expected;
    } rows[] = {
        // A program in its build folder (the game, a test) may fall back to the sources.
        {"build folder",
         {"/b/build/tests", "/usr/local/share/ridgeback", "/b/build", "/b/src"},
         {"/b/build/tests/assets", "/b/build/share/ridgeback/assets", "/usr/local/share/ridgeback/assets",
          "/b/src/assets"}},
        // Installed under a prefix: beside bin/, then the configured data folder; never the sources.
        {"installed",
         {"/opt/rb/bin", "/usr/local/share/ridgeback", "/b/build", "/b/src"},
         {"/opt/rb/bin/assets", "/opt/rb/share/ridgeback/assets", "/usr/local/share/ridgeback/assets"}},
        // A folder whose name only starts like the build folder's is not inside it.
        {"look-alike",
         {"/b/build-copy", "", "/b/build", "/b/src"},
         {"/b/build-copy/assets", "/b/share/ridgeback/assets"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(SearchOrder(r.at), r.expected);
    }
}

TEST(AssetLocator, FindsTheGameFontFromATestProgram) {
    EXPECT_FALSE(engine::assets::Find("fonts/DejaVuSans.ttf").empty());
    EXPECT_TRUE(engine::assets::Find("fonts/no-such-font.ttf").empty());
}
