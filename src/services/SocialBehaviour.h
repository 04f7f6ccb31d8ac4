// The game-services operations every scene may call, whatever serves them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/packages/social/SocialTypes.h"

class SocialBehaviour : public engine::Behaviour {
public:
    using ScoresCallback = std::function<void(std::vector<engine::LeaderboardScore>)>;

    // Pass a 64-bit score or a float time exactly: a plain int or double would fit either.
    virtual void Connect() = 0;
    virtual void ReportScore(const std::string& board, int64_t score) = 0;
    virtual void ReportScore(const std::string& board, float timeInSeconds) = 0;
    virtual void ReportProgress(const std::string& achievement, double progress) = 0;  // percent
    virtual void IncrementAchievement(const std::string& achievement, int steps, int max) = 0;
    virtual void UnlockAchievement(const std::string& achievement) = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;
    virtual void LoadScores(const std::string& board, ScoresCallback callback) = 0;
};
