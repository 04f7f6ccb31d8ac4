// Where the game keeps what outlives a run (the preference store, the analytics log, the
// local leaderboard): `$XDG_DATA_HOME/ridgeback`, else `~/.local/share/ridgeback`, or the
// folder given with `--data-dir`.
#pragma once

#include <filesystem>

namespace engine {

class DataDirectory {
public:
    explicit DataDirectory(std::filesystem::path overridePath = {});  // empty: from the environment

    const std::filesystem::path& Path() const { return path; }
    // Creates the folder on first use. False when it cannot be had, with one error logged
    // (not one per caller).
    bool Ensure();

    static std::filesystem::path FromEnvironment();

private:
    std::filesystem::path path;  // the folder itself

    // ---- run time ----
    bool ready = false;     // exists and is a folder
    bool reported = false;  // the failure has been logged
};

}  // namespace engine
