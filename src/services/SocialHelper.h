// Lets the UI events of any scene reach the scene's SocialInstance: every operation goes to
// SocialInstance.Instance, and is skipped when there is none.
#pragma once

#include "services/SocialBehaviour.h"

class SocialHelper : public SocialBehaviour {
public:
    void Connect() override;
    void ReportScore(const std::string& board, int64_t score) override;
    void ReportScore(const std::string& board, float timeInSeconds) override;
    void ReportProgress(const std::string& achievement, double progress) override;
    void IncrementAchievement(const std::string& achievement, int steps, int max) override;
    void UnlockAchievement(const std::string& achievement) override;
    void ShowLeaderboard(const std::string& board) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override;
    void LoadScores(const std::string& board, ScoresCallback callback) override;
};
