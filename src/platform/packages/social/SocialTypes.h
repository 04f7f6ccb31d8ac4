// What the game-services client hands out: scores of a leaderboard, an achievement's state,
// the player's avatar, and the contents of a screen it opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct LeaderboardScore {
    std::string userId;
    std::string userName;
    int64_t value = 0;  // points; higher ranks first
    int rank = 0;       // 1 for the best
};

struct AchievementState {
    std::string id;
    double percent = 0;  // progress reported, 0..100
    int steps = 0;       // increments reported so far
};

// An 8-bit RGBA image, rows top first.
struct AvatarImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

struct LeaderboardView {
    std::string id;
    std::vector<LeaderboardScore> scores;  // best first
};

struct SocialScreen {
    enum class Kind { Leaderboard, AllLeaderboards, Achievements };
    Kind kind = Kind::Leaderboard;
    bool signedIn = false;  // signed out, the screens still open and show what is kept locally
    std::vector<LeaderboardView> boards;
    std::vector<AchievementState> achievements;
};

}  // namespace engine
