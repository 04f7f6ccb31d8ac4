#include "platform/system/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

// Empty for an unset or empty variable, the way both are meant.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path HomeFolder() {
    if (std::string home = Env("HOME"); !home.empty()) return home;
    // No HOME (a service account, a stripped environment): ask the user database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

DataDirectory::DataDirectory(std::filesystem::path overridePath)
    : path(overridePath.empty() ? FromEnvironment() : std::move(overridePath)) {}

std::filesystem::path DataDirectory::FromEnvironment() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::filesystem::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "ridgeback";
    if (std::filesystem::path home = HomeFolder(); !home.empty())
        return home / ".local" / "share" / "ridgeback";
    return std::filesystem::path("ridgeback-data");  // nowhere better: beside the working folder
}

bool DataDirectory::Ensure() {
    if (ready) return true;
    std::error_code ec;
    // A folder the game makes is the player's alone; one that was there already keeps its mode.
    if (std::filesystem::create_directories(path, ec) && !ec)
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    if (!ec && !std::filesystem::is_directory(path, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        if (!reported)
            Debug::LogError("data directory: cannot create " + path.string() + ": " + ec.message() +
                            "; nothing will be kept this run");
        reported = true;
        return false;
    }
    ready = true;
    return true;
}

}  // namespace engine
