// The windowed overlays of the ad and game-services clients, driven by scripted taps.
#include <gtest/gtest.h>

#include "platform/packages/ads/UiAdPresenter.h"
#include "platform/packages/social/UiLeaderboardPresenter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"  // the ui tests' fixture

using namespace engine;

namespace {

class OverlayTest : public testing_support::UiTest {
protected:
    // The text of the overlay's child, or "<none>".
    static std::string TextOf(GameObject* overlay, const std::string& child) {
        Transform* t = overlay ? overlay->transform().Find(child) : nullptr;
        Text* text = t ? t->gameObject().GetComponent<Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Steps a frame and ticks the presenter with it, as a client does at each frame start.
    void Frame(AdPresenter& p, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            p.Tick(kDt);
        }
    }
    static constexpr float kCloseX = 1228, kCloseY = 668;  // the close box, 20 px in from the top right
};

TEST_F(OverlayTest, AnAdCountsDownAndEndsOnceClosedOrWatched) {
    MakeButton(MakeCanvas(), "GameBtn", {1100, 560}, {180, 160});  // under the close box
    UiAdPresenter ads;
    std::vector<AdEnd> ends;
    ads.Open({.network = "Placement", .placement = "rewardedVideo", .rewarded = true, .length = 3},
             [&](AdEnd how) { ends.push_back(how); });
    ASSERT_TRUE(ads.IsOpen());
    EXPECT_EQ(TextOf(ads.Overlay(), "Countdown"), "Ad ends in 3 s");
    EXPECT_EQ(TextOf(ads.Overlay(), "Warning"), "Closing now forfeits the reward");
    Frame(ads, 72);  // 1.2 s
    EXPECT_EQ(TextOf(ads.Overlay(), "Countdown"), "Ad ends in 2 s");

    script->TapAt(kCloseX, kCloseY);
    Frame(ads, 3);
    EXPECT_EQ(ends, std::vector<AdEnd>{AdEnd::Closed});
    EXPECT_FALSE(ads.IsOpen());
    EXPECT_TRUE(journal.empty()) << "the game's button under the overlay heard nothing";
    Step();
    EXPECT_EQ(engine().Find("AdOverlay"), nullptr);

    ads.Open({.network = "Caching", .placement = "Default", .length = 1},
             [&](AdEnd how) { ends.push_back(how); });
    EXPECT_EQ(TextOf(ads.Overlay(), "Warning"), "<none>");
    Frame(ads, 61);
    EXPECT_EQ(ends, (std::vector<AdEnd>{AdEnd::Closed, AdEnd::Watched}));
    Frame(ads, 5);
    EXPECT_EQ(ends.size(), 2u);
    // With the overlay gone, the game's button takes taps again.
    Tap(kCloseX, kCloseY);
    EXPECT_EQ(journal, (std::vector<std::string>{"GameBtn.down", "GameBtn.up", "GameBtn.click"}));
}

TEST_F(OverlayTest, ALeaderboardShowsTheBestScoresUntilClosed) {
    SocialScreen screen;
    screen.kind = SocialScreen::Kind::Leaderboard;
    LeaderboardView board{"rb_lb_best_hunters", {}};
    for (int i = 0; i < 12; ++i)
        board.scores.push_back(
            {"u" + std::to_string(i), "Hunter " + std::to_string(i), 1000 - i * 10, i + 1});
    screen.boards.push_back(board);
    UiLeaderboardPresenter boards;
    boards.Open(screen);
    Step();
    GameObject* overlay = boards.Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(TextOf(overlay, "Title"), "Leaderboard");
    EXPECT_EQ(TextOf(overlay, "SignedOut"), "Signed out: scores kept on this device");
    EXPECT_EQ(TextOf(overlay, "Row 0"), "rb_lb_best_hunters");
    EXPECT_EQ(TextOf(overlay, "Row 1"), "  1.  Hunter 0   1000");
    EXPECT_EQ(TextOf(overlay, "Row 10"), "  10.  Hunter 9   910");
    EXPECT_EQ(TextOf(overlay, "Row 11"), "<none>") << "ten rows a board";

    Tap(kCloseX, kCloseY);
    EXPECT_FALSE(boards.IsOpen());
    EXPECT_EQ(engine().Find("LeaderboardOverlay"), nullptr);
}

}  // namespace
