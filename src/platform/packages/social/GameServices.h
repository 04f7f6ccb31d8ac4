// The simulated game-services client: sign-in, score and achievement reports answered with a
// success flag, and the leaderboard and achievement screens, over a local record kept in the
// data directory. Once activated it is also the engine's social interface (the local user,
// the screens of all leaderboards and of the achievements, loading scores); before that
// those answer as a platform without game services would. Every answer reaches the game at
// the start of a later frame on the main thread. Answer times, failures and the player's
// identity are settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Service.h"
#include "platform/packages/ads/NotificationQueue.h"
#include "platform/packages/social/LeaderboardPresenter.h"
#include "platform/packages/social/LocalLeaderboard.h"
#include "platform/packages/social/SocialTypes.h"

namespace engine {

class GameServices : public Service {
public:
    using Answer = std::function<void(bool)>;
    using ScoresAnswer = std::function<void(std::vector<LeaderboardScore>)>;

    struct Settings {
        float signInTime = 0.5f;     // unscaled seconds from Authenticate to its answer
        bool signInSucceeds = true;  // false: every sign-in answers false
        float answerTime = 0.2f;     // unscaled seconds until a report or a score load is answered
        bool reportsSucceed = true;  // false: every report answers false and nothing is kept
        std::string userId = "local-player";
        std::string userName = "Hunter";  // the signed-in player's name
        std::string avatarUrl = "local://avatars/local-player.png";
        float avatarTime = 0.5f;  // unscaled seconds after a sign-in until the avatar image is there
    };
    Settings settings;

    // The record goes to `leaderboards.json` in dataDir; empty: memory only.
    explicit GameServices(std::filesystem::path dataDir = {});
    ~GameServices() override;

    // ---- the client ----
    void Activate();  // makes this client the engine's social interface
    bool IsActive() const { return active; }
    void SetDebugLog(bool on) { debugLog = on; }  // the client's own lines in the debug log
    // Signed out, or with failing reports, the answer is false and nothing is kept.
    void ReportScore(int64_t score, std::string board, Answer done);
    void ReportProgress(std::string achievement, double percent, Answer done);
    void IncrementAchievement(std::string achievement, int steps, Answer done);
    void ShowLeaderboardUI(std::string_view board);
    void SignOut();
    std::string GetUserDisplayName() const;  // empty while signed out
    std::string GetUserImageUrl() const;     // empty while signed out

    // ---- the engine's social interface ----
    void Authenticate(Answer done);  // a call while a sign-in is under way starts another one
    bool IsAuthenticated() const { return authenticated; }
    std::string UserName() const;                          // empty while signed out
    std::shared_ptr<const AvatarImage> UserImage() const;  // null until it has loaded
    void ShowAchievementsUI();
    void ShowLeaderboardsUI();
    void LoadScores(std::string board, ScoresAnswer done);  // best first

    const LocalLeaderboard& Record() const { return record; }
    // The overlay the UI layer provides; null puts back the headless one.
    void SetPresenter(std::unique_ptr<LeaderboardPresenter> presenter);
    LeaderboardPresenter& Presenter() { return *presenter; }

    ServicePhase Phase() const override { return ServicePhase::Ui; }
    void Run(float /*dt*/) override { queue.Deliver(); }

private:
    void Note(const std::string& line) const;  // a debug line, when switched on
    bool Inert(const char* what) const;        // not activated: says so and refuses
    SocialScreen Screen(SocialScreen::Kind kind) const;

    // ---- run time ----
    LocalLeaderboard record;
    NotificationQueue queue;
    std::unique_ptr<LeaderboardPresenter> presenter;
    bool active = false;
    bool debugLog = false;
    bool authenticated = false;
    double signedInAt = 0;  // unscaled time of the last successful sign-in
    mutable std::shared_ptr<const AvatarImage> avatar;
};

}  // namespace engine
