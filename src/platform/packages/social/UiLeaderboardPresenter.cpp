/*
 * Builds a full-screen overlay of labels and one close button from the SocialScreen it is given.
 * Open takes down whatever overlay is up, flattens the boards or achievements into one list of
 * strings, and lays them out downwards, one label a row. The overlay reference is the only state:
 * Open sets it and Close clears it. The destructor closes too, so no overlay stays up whose button
 * calls a dead presenter.
 */
#include "platform/packages/social/UiLeaderboardPresenter.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayWidgets.h"

namespace engine {

namespace {

constexpr float kRowHeight = 34;  // reference pixels

const char* Title(SocialScreen::Kind kind) {
    switch (kind) {
        case SocialScreen::Kind::Leaderboard:
            return "Leaderboard";
        case SocialScreen::Kind::AllLeaderboards:
            return "Leaderboards";
        default:
            return "Achievements";
    }
}

}  // namespace

UiLeaderboardPresenter::~UiLeaderboardPresenter() {
    Close();
}

void UiLeaderboardPresenter::Close() {
    // Hidden at once, so no touch reaches its button before the destroy lands.
    if (GameObject* o = overlay.get()) {
        o->SetActive(false);
        Engine::Current().Destroy(*o);
    }
    // Cleared now rather than when the destroy lands, so IsOpen is false as soon as Close returns.
    overlay.reset();
}

void UiLeaderboardPresenter::Open(const SocialScreen& screen) {
    using namespace OverlayWidgets;
    // Without this the earlier canvas would stay up with no reference left to destroy it by.
    Close();
    GameObject& root = Canvas("LeaderboardOverlay", {0.05f, 0.07f, 0.1f, 0.94f});
    overlay = &root;
    Label(root, "Title", Title(screen.kind), {0.5f, 1}, {0, -20}, {800, 60}, 40);
    if (!screen.signedIn)
        Label(root, "SignedOut", "Signed out: scores kept on this device", {0.5f, 1}, {0, -80}, {800, 30},
              20);

    // One column of lines under the title: each board's name, then its best scores.
    std::vector<std::string> lines;
    if (screen.kind == SocialScreen::Kind::Achievements) {
        for (const AchievementState& a : screen.achievements)
            lines.push_back(a.id + "   " + std::to_string(static_cast<int>(std::lround(a.percent))) + "%");
        if (lines.empty()) lines.push_back("No achievements yet");
    } else {
        for (const LeaderboardView& board : screen.boards) {
            lines.push_back(board.id);
            int shown = 0;
            for (const LeaderboardScore& s : board.scores) {
                // The count is compared before it goes up: scores 1 to 10 see 0 to 9 and are
                // listed, the eleventh sees 10 and stops.
                if (shown++ == kRowsPerBoard) break;
                lines.push_back("  " + std::to_string(s.rank) + ".  " + s.userName + "   " +
                                std::to_string(s.value));
            }
            if (board.scores.empty()) lines.push_back("  No scores yet");
        }
    }
    // Starts below the signed-out line at -80; each row then drops by kRowHeight, so row 2 sits at
    // -188.
    float y = -120;
    for (size_t i = 0; i < lines.size(); ++i, y -= kRowHeight)
        Label(root, "Row " + std::to_string(i), lines[i], {0.5f, 1}, {0, y}, {700, kRowHeight}, 24,
              TextAnchor::MiddleLeft);

    Button& close = CloseButton(root, "CloseLeaderboardBtn", "X", {1, 1}, {-20, -20}, {64, 64});
    close.onClick.AddListener([this] { Close(); });
}

}  // namespace engine
