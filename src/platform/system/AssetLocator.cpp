/*
 * Builds a list of candidate asset folders from SDL's base path and the build settings, then looks
 * files up in those that exist. SearchOrder only ranks candidates; Roots drops the ones that are
 * not folders and keeps the result for the whole process. Find walks that kept list, so an asset
 * folder created after the first lookup goes unnoticed.
 */
#include "platform/system/AssetLocator.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/BuildSettings.h"

namespace engine::assets {

namespace {
std::filesystem::path ExecutableDir() {
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return {};
    std::filesystem::path dir(base.get());  // SDL ends it with a separator
    // The trailing separator must go because SearchOrder calls parent_path(): "/opt/g/bin/" would
    // give "/opt/g/bin", while "/opt/g/bin" gives the wanted "/opt/g".
    return dir.has_filename() ? dir : dir.parent_path();
}
}  // namespace

namespace {
// Compares whole path components after resolving links, so /x/build-old is not inside /x/build
// although the text starts alike. A folder counts as inside itself.
bool Inside(const std::filesystem::path& dir, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto d = std::filesystem::weakly_canonical(dir, ec),
               f = std::filesystem::weakly_canonical(folder, ec);
    auto [end, rest] = std::mismatch(f.begin(), f.end(), d.begin(), d.end());
    return !f.empty() && end == f.end();
}
}  // namespace

std::vector<std::filesystem::path> SearchOrder(const Places& at) {
    std::vector<std::filesystem::path> order;
    if (!at.executableDir.empty()) {
        order.push_back(at.executableDir / "assets");
        order.push_back(at.executableDir.parent_path() / "share" / "ridgeback" / "assets");
    }
    if (!at.installedDataDir.empty()) order.push_back(at.installedDataDir / "assets");
    // An installed or bundled copy never reads the build machine's sources.
    if (!at.sourceDir.empty() && !at.buildDir.empty() && Inside(at.executableDir, at.buildDir))
        order.push_back(at.sourceDir / "assets");
    return order;
}

const std::vector<std::filesystem::path>& Roots() {
    // Worked out once: where the executable lies does not change while it runs.
    static const std::vector<std::filesystem::path> roots = [] {
        std::vector<std::filesystem::path> found;
        const Places here{ExecutableDir(), build::kInstalledDataDir, build::kBinaryDir, build::kSourceDir};
        for (const auto& dir : SearchOrder(here)) {
            std::error_code ec;
            // With an error_code, a candidate that cannot be examined is skipped instead of
            // throwing.
            if (std::filesystem::is_directory(dir, ec))
                found.push_back(std::filesystem::weakly_canonical(dir, ec));
        }
        return found;
    }();
    return roots;
}

std::filesystem::path Find(std::string_view relative) {
    for (const auto& root : Roots()) {
        std::error_code ec;
        std::filesystem::path p = root / relative;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

}  // namespace engine::assets
