// The scene's way to the game services: signs in (only in a Google Play build), reports the
// hunting score and achievements, and opens the leaderboard and achievement screens. Reports
// made while signed out are dropped without a word.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/EventList.h"
#include "platform/engine/NameTable.h"
#include "platform/engine/Object.h"
#include "platform/packages/social/SocialTypes.h"
#include "services/SocialBehaviour.h"

class SocialInstance : public SocialBehaviour {
public:
    using AuthResultDelegate = engine::EventList<bool>::Callable;

    static inline engine::Ref<SocialInstance> Instance;  // set by Init
    // Hears each sign-in's result; the running engine's own list, so it never outlives it.
    static engine::EventList<bool>& onAuthResult();

    // Authored with the scene.
    bool autoConnect = true;  // whether Init and the show operations start a sign-in

    // ---- run time ----
    std::shared_ptr<const engine::AvatarImage> Avatar;  // the signed-in player's picture, from TryAvatar
    std::string AvatarUrl;                              // its address
    std::string Nickname;                               // the player's display name

    void Init();
    bool Initialize();  // a sign-in if autoConnect; true if one started

    void Connect() override;
    void ReportScore(const std::string& board, int64_t score) override;
    void ReportScore(const std::string& board, float timeInSeconds) override;  // whole seconds
    void ReportProgress(const std::string& achievement, double progress) override;
    void IncrementAchievement(const std::string& achievement, int steps, int max) override;
    void UnlockAchievement(const std::string& achievement) override;
    void ShowLeaderboard(const std::string& board) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override;
    void LoadScores(const std::string& board, ScoresCallback callback) override;

    engine::Routine TryAvatar();  // fills Avatar, AvatarUrl and Nickname once the picture is there

    void Start() override;
    const engine::NameTable* Names() const override;
};
