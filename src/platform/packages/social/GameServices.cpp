/*
 * Plays the part of an online game service on the device: requests go on a queue with a delay from
 * settings, and Run hands out the answers in a later frame. A report is judged when its answer
 * falls due, and only then does the record take it. The screen methods work at once, gathering
 * data from the record into a SocialScreen for the presenter. Sign-in, score loading and the
 * screens of achievements and of all leaderboards are refused with a warning until Activate has
 * run.
 */
#include "platform/packages/social/GameServices.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/packages/social/HeadlessLeaderboardPresenter.h"

namespace engine {

namespace {

std::filesystem::path RecordFile(const std::filesystem::path& dataDir) {
    // An empty folder stays an empty path, which keeps the record in memory; joining it would give
    // a bare file name in the working directory.
    return dataDir.empty() ? std::filesystem::path() : dataDir / LocalLeaderboard::kFileName;
}

// A plain square in a colour taken from the player's id, so two players look apart.
std::shared_ptr<const AvatarImage> MakeAvatar(const std::string& userId) {
    constexpr int kSize = 8;
    // The three lowest bytes of the hash become red, green and blue, with alpha 255: a hash ending
    // in 0x112233 gives (0x33, 0x22, 0x11). The buffer takes 8 x 8 x 4 = 256 bytes.
    const size_t h = std::hash<std::string>{}(userId);
    auto image = std::make_shared<AvatarImage>();
    image->width = image->height = kSize;
    image->rgba.reserve(kSize * kSize * 4);
    for (int i = 0; i < kSize * kSize; ++i)
        for (uint8_t c : {static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8),
                          static_cast<uint8_t>(h >> 16), static_cast<uint8_t>(255)})
            image->rgba.push_back(c);
    return image;
}

}  // namespace

GameServices::GameServices(std::filesystem::path dataDir)
    : record(RecordFile(dataDir)), presenter(std::make_unique<HeadlessLeaderboardPresenter>()) {}

GameServices::~GameServices() = default;

void GameServices::Activate() {
    active = true;
    Note("game services: active as the social interface");
}

void GameServices::ReportScore(int64_t score, std::string board, Answer done) {
    // The score belongs to whoever is playing when it is sent.
    queue.Post(settings.answerTime, [this, score, board = std::move(board), done = std::move(done),
                                     userId = settings.userId, userName = settings.userName] {
        // Checked on delivery, not on sending: signing out within answerTime turns a pending
        // report into a refusal. The result of Submit, which tells whether the disk save worked,
        // plays no part in the answer.
        const bool ok = authenticated && settings.reportsSucceed;
        if (ok) record.Submit(board, userId, userName, score);
        Note(fmt::format("game services: score {} to {}: {}", score, board, ok ? "accepted" : "refused"));
        if (done) done(ok);
    });
}

void GameServices::ReportProgress(std::string achievement, double percent, Answer done) {
    queue.Post(settings.answerTime,
               [this, percent, achievement = std::move(achievement), done = std::move(done)] {
                   const bool ok = authenticated && settings.reportsSucceed;
                   if (ok) record.SetProgress(achievement, percent);
                   Note(fmt::format("game services: progress {} of {}: {}", percent, achievement,
                                    ok ? "accepted" : "refused"));
                   if (done) done(ok);
               });
}

// Steps are added to the stored count, so the same call made twice counts twice; ReportProgress
// sends a total, where a repeat changes nothing.
void GameServices::IncrementAchievement(std::string achievement, int steps, Answer done) {
    queue.Post(settings.answerTime,
               [this, steps, achievement = std::move(achievement), done = std::move(done)] {
                   const bool ok = authenticated && settings.reportsSucceed;
                   if (ok) record.Increment(achievement, steps);
                   Note(fmt::format("game services: {} step(s) of {}: {}", steps, achievement,
                                    ok ? "accepted" : "refused"));
                   if (done) done(ok);
               });
}

// Needs neither Activate nor a sign-in; a board without scores opens as an empty list.
void GameServices::ShowLeaderboardUI(std::string_view board) {
    SocialScreen screen = Screen(SocialScreen::Kind::Leaderboard);
    screen.boards.push_back({std::string(board), record.Scores(board)});
    presenter->Open(screen);
}

void GameServices::SignOut() {
    if (authenticated) Note("game services: signed out");
    authenticated = false;
}

std::string GameServices::GetUserDisplayName() const {
    return authenticated ? settings.userName : std::string();
}

std::string GameServices::GetUserImageUrl() const {
    return authenticated ? settings.avatarUrl : std::string();
}

void GameServices::Authenticate(Answer done) {
    if (Inert("sign-in")) {
        // Even a refusal goes through the queue, so done does not run inside the caller's own
        // call.
        queue.Post(0, [done = std::move(done)] {
            if (done) done(false);
        });
        return;
    }
    queue.Post(settings.signInTime, [this, done = std::move(done)] {
        const bool ok = settings.signInSucceeds;
        // Only the step from signed out to signed in moves the time, so a repeated sign-in does
        // not make UserImage null again.
        if (ok && !authenticated) signedInAt = NotificationQueue::Now();
        // A failed attempt answers false but leaves an earlier sign-in standing.
        authenticated = authenticated || ok;
        Note(ok ? "game services: signed in as " + settings.userName
                : std::string("game services: sign-in failed"));
        if (done) done(ok);
    });
}

std::string GameServices::UserName() const {
    return authenticated ? settings.userName : std::string();
}

std::shared_ptr<const AvatarImage> GameServices::UserImage() const {
    // Signed in at 10.0 with avatarTime 0.5, the image is there from 10.5; the 1e-6 forgives a
    // clock that lands a rounding error short.
    if (!authenticated || NotificationQueue::Now() + 1e-6 < signedInAt + settings.avatarTime) return nullptr;
    if (!avatar) avatar = MakeAvatar(settings.userId);
    return avatar;
}

void GameServices::ShowAchievementsUI() {
    if (Inert("the achievements screen")) return;
    presenter->Open(Screen(SocialScreen::Kind::Achievements));
}

void GameServices::ShowLeaderboardsUI() {
    if (Inert("the leaderboards screen")) return;
    SocialScreen screen = Screen(SocialScreen::Kind::AllLeaderboards);
    for (const std::string& id : record.Boards())
        screen.boards.push_back({id, record.Scores(id)});
    presenter->Open(screen);
}

void GameServices::LoadScores(std::string board, ScoresAnswer done) {
    // Decided at the call, so activating meanwhile does not change the answer. The scores are read
    // on delivery and include reports accepted in between.
    const bool inert = Inert("loading scores");
    queue.Post(inert ? 0 : settings.answerTime,
               [this, inert, board = std::move(board), done = std::move(done)] {
                   if (done) done(inert ? std::vector<LeaderboardScore>{} : record.Scores(board));
               });
}

void GameServices::SetPresenter(std::unique_ptr<LeaderboardPresenter> next) {
    // Keeps presenter non-null, since the screen methods and Presenter() dereference it without a
    // check.
    presenter = next ? std::move(next) : std::make_unique<HeadlessLeaderboardPresenter>();
}

void GameServices::Note(const std::string& line) const {
    if (debugLog) Debug::Log(line);
}

bool GameServices::Inert(const char* what) const {
    if (active) return false;
    Debug::LogWarning(fmt::format("game services: {} refused: no game-services client is active", what));
    return true;
}

SocialScreen GameServices::Screen(SocialScreen::Kind kind) const {
    SocialScreen screen;
    screen.kind = kind;
    screen.signedIn = authenticated;
    if (kind == SocialScreen::Kind::Achievements) screen.achievements = record.Achievements();
    return screen;
}

}  // namespace engine
