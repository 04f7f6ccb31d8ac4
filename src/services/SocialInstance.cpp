/*
 * Passes the game's scores, achievements and screens to the engine's GameServices client, which is
 * looked up afresh for every operation. Start leads to Init, which publishes the instance and may
 * call Connect; the sign-in result comes back later through onAuthResult. Reports, score loading
 * and sign-out go through SignedIn and do nothing without a signed-in client. The list of all
 * boards and the achievements screen may start a sign-in themselves, through Initialize.
 */
#include "services/SocialInstance.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/packages/social/GameServices.h"
#include "services/AdsManager.h"

namespace {

engine::GameServices* Client() {
    return engine::Engine::Current().GetService<engine::GameServices>();
}

// Signed in, with a client to talk to.
engine::GameServices* SignedIn() {
    auto* client = Client();
    return client && client->IsAuthenticated() ? client : nullptr;
}

// fmt prints a bool in lower case; the log lines use capitals.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// In any other market, or with no AdsManager yet, Init is not called from here and Instance is
// left as it was.
void SocialInstance::Start() {
    // Only a Google Play build signs in to these services.
    if (AdsManager::Instance && AdsManager::Instance->market == Market::GooglePlay) Init();
}

const engine::NameTable* SocialInstance::Names() const {
    static const auto table = engine::NameTable::Of<SocialInstance>(
        [](auto& t) { t.Routine("TryAvatar", &SocialInstance::TryAvatar); });
    return &table;
}

void SocialInstance::Init() {
    // Set before connecting and even when autoConnect is off, so SocialHelper can reach this
    // object and call Connect by hand.
    Instance = this;
    if (autoConnect) Connect();
}

engine::EventList<bool>& SocialInstance::onAuthResult() {
    // The wrapper gives the engine's slot a type of its own; a bare EventList<bool> would be the
    // same type as any other such list.
    struct AuthListeners {
        engine::EventList<bool> list;
    };
    return engine::Engine::Current().Local<AuthListeners>().list;
}

// True means only that a sign-in was asked for, not that it succeeded. The show operations check
// the client first, because Connect returns silently without one.
bool SocialInstance::Initialize() {
    if (!autoConnect) return false;
    Connect();
    return true;
}

void SocialInstance::Connect() {
    auto* client = Client();
    if (!client) return;
    client->SetDebugLog(true);
    client->Activate();
    // Captures nothing: the listeners are found through the engine, so the answer does not need
    // this object to be alive still.
    client->Authenticate([](bool success) {
        engine::Debug::Log(fmt::format("Connection to Lobbix result : {0}", TrueFalse(success)));
        auto& listeners = onAuthResult();
        if (!listeners.Empty()) listeners.Invoke(success);
    });
}

void SocialInstance::ReportScore(const std::string& board, int64_t score) {
    auto* client = SignedIn();
    if (!client) return;
    // Score and board are captured by value, so the log line does not depend on the caller's
    // string lasting until the answer.
    client->ReportScore(score, board, [score, board](bool success) {
        engine::Debug::Log(fmt::format("Report score {0} of leaderboard {1} - result:{2}", score, board,
                                       TrueFalse(success)));
    });
}

void SocialInstance::ReportScore(const std::string& board, float timeInSeconds) {
    // The cast also picks the int64_t overload; without it this method would call itself forever.
    // A time of 12.9 is reported as 12.
    ReportScore(board, static_cast<int64_t>(timeInSeconds));  // toward zero: whole seconds
}

void SocialInstance::ReportProgress(const std::string& achievement, double progress) {
    auto* client = SignedIn();
    if (!client) return;
    client->ReportProgress(achievement, progress, [progress, achievement](bool success) {
        engine::Debug::Log(fmt::format("Report progress {0} of achievement {1} - result:{2}", progress,
                                       achievement, TrueFalse(success)));
    });
}

void SocialInstance::IncrementAchievement(const std::string& achievement, int steps, int /*max*/) {
    auto* client = SignedIn();
    if (!client) return;
    client->IncrementAchievement(achievement, steps, [steps, achievement](bool success) {
        engine::Debug::Log(fmt::format("Increment achievement {0} on {1} step(s) - result:{2}", achievement,
                                       steps, TrueFalse(success)));
    });
}

void SocialInstance::UnlockAchievement(const std::string& achievement) {
    auto* client = SignedIn();
    if (!client) return;
    // Progress is a percentage, so 100 completes the achievement in one report.
    client->ReportProgress(achievement, 100.0, [achievement](bool success) {
        engine::Debug::Log(
            fmt::format("Unlock achievement {0} - result: {1}", achievement, TrueFalse(success)));
    });
}

void SocialInstance::ShowLeaderboard(const std::string& board) {
    // Unlike the other screens, this one never starts a sign-in.
    if (auto* client = SignedIn()) client->ShowLeaderboardUI(board);
}

void SocialInstance::ShowLeaderboards() {
    auto* client = Client();
    if (!client) return;
    // Signed out, the screen opens right after the sign-in starts, without waiting for it.
    if (client->IsAuthenticated() || Initialize()) client->ShowLeaderboardsUI();
}

void SocialInstance::ShowAchievements() {
    auto* client = Client();
    if (!client) return;
    if (client->IsAuthenticated() || Initialize()) client->ShowAchievementsUI();
}

void SocialInstance::SignOut() {
    if (auto* client = SignedIn()) client->SignOut();
}

// Signed out, the callback is never called.
void SocialInstance::LoadScores(const std::string& board, ScoresCallback callback) {
    if (auto* client = SignedIn()) client->LoadScores(board, std::move(callback));
}

// Gives up at once when there is no client or user name; otherwise looks for the picture again
// after each wait, until it arrives or the client is gone.
engine::Routine SocialInstance::TryAvatar() {
    auto* client = Client();
    if (!client || client->UserName().empty()) co_return;
    for (;;) {
        // Fetched again after every wait, since the client found earlier may no longer be there.
        client = Client();
        if (!client) co_return;
        if (auto image = client->UserImage()) {
            AvatarUrl = client->GetUserImageUrl();
            Avatar = std::move(image);
            Nickname = client->GetUserDisplayName();
            co_return;
        }
        co_await engine::WaitForSeconds(engine::Time::deltaTime());  // the length of the last frame
    }
}
