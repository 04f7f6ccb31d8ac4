// The ids the game-services console issued for this game, supplied with the build.
#pragma once

#include "platform/BuildSettings.h"

struct GameServiceIds {
    static constexpr const char* leaderboard_best_hunters =
        engine::build::kLeaderboardBestHunters;  // hunting score
    static constexpr const char* achievement_1 = engine::build::kAchievement1;
    static constexpr const char* achievement_2 = engine::build::kAchievement2;
    static constexpr const char* achievement_3 = engine::build::kAchievement3;
    static constexpr const char* achievement_4 = engine::build::kAchievement4;
    static constexpr const char* achievement_5 = engine::build::kAchievement5;
};
