// The game services' own record: the best score of each player on each leaderboard and the
// progress of each achievement, kept in one small JSON file of the data directory. Every
// change rewrites the file whole through a temporary file and a rename, so a crash leaves
// either the old file or the new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/packages/social/SocialTypes.h"

namespace engine {

class LocalLeaderboard {
public:
    static constexpr const char* kFileName = "leaderboards.json";

    // Reads the file if there is one. Empty: kept in memory only. A file that cannot be read
    // as a record, or holds an entry that cannot be read, is moved aside to
    // `<name>.corrupt-<unix time>` with a warning (the readable entries are kept); a score
    // stored as 900.0, 1e3 or "900" reads as 900.
    explicit LocalLeaderboard(std::filesystem::path file = {});

    // Keeps the higher of this player's stored and new score. False when the file could not
    // be written; the change stays in memory and goes out with the next one.
    bool Submit(std::string_view board, std::string_view userId, std::string_view userName, int64_t score);
    bool SetProgress(std::string_view achievement, double percent);  // keeps the higher, within 0..100
    bool Increment(std::string_view achievement, int steps);

    std::vector<LeaderboardScore> Scores(std::string_view board) const;  // best first, ranked from 1
    std::vector<std::string> Boards() const;                             // by id
    std::vector<AchievementState> Achievements() const;                  // by id
    const std::filesystem::path& File() const { return file; }

private:
    struct Entry {
        std::string userName;
        int64_t value = 0;
    };
    void Read();
    int ReadRecord(const nlohmann::json& doc);  // the entries that could not be read
    void SetAside(const std::string& why);      // moves the file to `<name>.corrupt-<unix time>`
    bool Write();

    static constexpr size_t kMaxFileBytes = 16u << 20;  // a record past this is not ours

    std::filesystem::path file;  // empty: memory only

    // ---- run time ----
    std::map<std::string, std::map<std::string, Entry>, std::less<>> boards;  // board -> user id -> best
    std::map<std::string, AchievementState, std::less<>> achievements;
    bool failing = false;     // the last write failed and said so
    bool unreadable = false;  // the file could not be read nor moved aside: it is never replaced
};

}  // namespace engine
