/*
 * Forwards each call, arguments unchanged, to the SocialInstance that is current at that moment,
 * and keeps no state of its own. The reference is read anew every time, so a helper may exist
 * before Init has set it and follows a later replacement.
 */
#include "services/SocialHelper.h"

#include "services/SocialInstance.h"

void SocialHelper::Connect() {
    if (auto* s = SocialInstance::Instance.get()) s->Connect();
}

void SocialHelper::ReportScore(const std::string& board, int64_t score) {
    if (auto* s = SocialInstance::Instance.get()) s->ReportScore(board, score);
}

// The float goes on as a float, which picks the matching overload there; the cut to whole seconds
// happens in SocialInstance.
void SocialHelper::ReportScore(const std::string& board, float timeInSeconds) {
    if (auto* s = SocialInstance::Instance.get()) s->ReportScore(board, timeInSeconds);
}

void SocialHelper::ReportProgress(const std::string& achievement, double progress) {
    if (auto* s = SocialInstance::Instance.get()) s->ReportProgress(achievement, progress);
}

void SocialHelper::IncrementAchievement(const std::string& achievement, int steps, int max) {
    if (auto* s = SocialInstance::Instance.get()) s->IncrementAchievement(achievement, steps, max);
}

void SocialHelper::UnlockAchievement(const std::string& achievement) {
    if (auto* s = SocialInstance::Instance.get()) s->UnlockAchievement(achievement);
}

void SocialHelper::ShowLeaderboard(const std::string& board) {
    if (auto* s = SocialInstance::Instance.get()) s->ShowLeaderboard(board);
}

void SocialHelper::ShowLeaderboards() {
    if (auto* s = SocialInstance::Instance.get()) s->ShowLeaderboards();
}

void SocialHelper::ShowAchievements() {
    if (auto* s = SocialInstance::Instance.get()) s->ShowAchievements();
}

void SocialHelper::SignOut() {
    if (auto* s = SocialInstance::Instance.get()) s->SignOut();
}

// With no instance the callback is dropped uncalled, so a caller must not depend on an answer.
void SocialHelper::LoadScores(const std::string& board, ScoresCallback callback) {
    if (auto* s = SocialInstance::Instance.get()) s->LoadScores(board, std::move(callback));
}
