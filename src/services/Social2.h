// The menu's own hold on the game services: one fixed leaderboard, and the sign-out of the
// exit button. Lives from its first scene to the end of the process; signs in only when one
// of its screens is asked for.
#pragma once

#include <string>

#include "platform/BuildSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Social2 : public engine::Behaviour {
public:
    static inline engine::Ref<Social2> Instance;  // the surviving instance

    // Authored with the scene.
    engine::Ref<engine::GameObject> txt;                           // a label it was given; never written
    std::string leaderboard = engine::build::kLeaderboardSocial2;  // the only board it reports to and shows

    void Init();                           // sign in; the answer is not awaited
    void ReportScore(float score);         // whole points, to `leaderboard`
    void ReportProgress(int achievement);  // 1..5: unlocks that achievement of GameServiceIds
    void ShowLeaderboard();
    void ShowAchievements();
    void SignOut();
    void LoadLevel();

    void Awake() override;
};
