/*
 * Passes scores and achievements to the game service only while the player is signed in; otherwise
 * they are dropped, not kept for later. The two screens instead call Init when nobody is signed
 * in, then ask for their UI. One instance is kept across scene loads, and a later copy destroys
 * itself in Awake.
 */
#include "services/Social2.h"

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/packages/social/GameServices.h"
#include "services/GameServiceIds.h"
#include "services/WholeScore.h"

namespace {

engine::GameServices* Client() {
    return engine::Engine::Current().GetService<engine::GameServices>();
}

// Null means either no client or nobody signed in, so callers need a single check.
engine::GameServices* SignedIn() {
    auto* client = Client();
    return client && client->IsAuthenticated() ? client : nullptr;
}

}  // namespace

void Social2::Awake() {
    auto& e = engine::Engine::Current();
    if (Instance && Instance.get() != this) {
        // The earlier instance stays, and this copy must not go on to replace it.
        e.DestroyImmediate(gameObject());
        return;
    }
    e.DontDestroyOnLoad(gameObject());
    Instance = this;
}

void Social2::Init() {
    auto* client = Client();
    if (!client) return;
    client->Activate();
    client->Authenticate({});
}

void Social2::ReportScore(float score) {
    const std::optional<int64_t> whole = WholeScore(score);
    if (!whole) return;  // not a number: no score to keep
    if (auto* client = SignedIn()) client->ReportScore(*whole, leaderboard, {});
}

void Social2::ReportProgress(int achievement) {
    static constexpr const char* ids[] = {GameServiceIds::achievement_1, GameServiceIds::achievement_2,
                                          GameServiceIds::achievement_3, GameServiceIds::achievement_4,
                                          GameServiceIds::achievement_5};
    // Achievements are numbered from 1: 1 reads ids[0] and 5 reads ids[4], while 0 or 6 would fall
    // outside the array.
    if (achievement < 1 || achievement > 5) return;
    if (auto* client = SignedIn()) client->ReportProgress(ids[achievement - 1], 100.0, {});
}

void Social2::ShowLeaderboard() {
    auto* client = Client();
    if (!client) return;
    if (!client->IsAuthenticated()) Init();
    client->ShowLeaderboardUI(leaderboard);
}

void Social2::ShowAchievements() {
    auto* client = Client();
    if (!client) return;
    if (!client->IsAuthenticated()) Init();
    client->ShowAchievementsUI();
}

void Social2::SignOut() {
    // Does nothing when nobody is signed in.
    if (auto* client = SignedIn()) client->SignOut();
}

void Social2::LoadLevel() {}
