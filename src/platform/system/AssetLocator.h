// Finds the game's assets (font, sounds) at run time, wherever the game was put: beside the
// executable (a build folder or an unpacked bundle), then the installed data folder
// (<prefix>/share/ridgeback next to <prefix>/bin), then, for a program that still lies in the
// folder it was built in (the game, tests, benchmarks), the source tree it was built from.
// Never the working directory: the game may start from anywhere.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine::assets {

// The asset folders in the order they are searched; only those that exist.
const std::vector<std::filesystem::path>& Roots();
// The first root holding `relative` ("fonts/DejaVuSans.ttf") as a regular file; empty if none.
std::filesystem::path Find(std::string_view relative);

struct Places {
    std::filesystem::path executableDir;     // what SDL reports as the base path
    std::filesystem::path installedDataDir;  // <install prefix>/share/ridgeback
    std::filesystem::path buildDir, sourceDir;
};
// The search order for these places; kept apart from Roots() so tests can check it without
// moving the executable.
std::vector<std::filesystem::path> SearchOrder(const Places& at);

}  // namespace engine::assets
