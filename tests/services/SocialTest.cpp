// The game's layer over the game services: who signs in, what each report logs, which
// screens open signed out, and the helpers that reach the scene's instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "platform/packages/social/HeadlessLeaderboardPresenter.h"
#include "services/GameServiceIds.h"
#include "services/Social2.h"
#include "services/SocialHelper.h"
#include "services/SocialInstance.h"

using namespace services_test;
using engine::SocialScreen;

namespace {

// Checks SocialInstance, SocialHelper and Social2 on top of the simulated GameServices client. A
// scene gets its ads manager first, whose market decides whether the social object signs in;
// frames are then stepped until the delayed answers arrive. Results are read from the log, from
// the client's record and from the list of screens its headless presenter opened. The instance,
// the client and the log are shared by everything in a test, so helpers and loops clear what an
// earlier step left behind.
class SocialTest : public ServicesTest {
protected:
    // Build lets autoConnect be set before the component wakes; set later, it could miss the
    // sign-in that waking starts.
    SocialInstance& MakeSocial(bool autoConnect = true) {
        SocialInstance* made = nullptr;
        engine().Build([&] {
            made = &Create("Social").AddComponent<SocialInstance>();
            made->autoConnect = autoConnect;
        });
        return *made;
    }
    // A Google Play build's scene, signed in.
    SocialInstance& SignedInScene() {
        MakeManager();
        auto& social = MakeSocial();
        Ready();  // the ad networks' start-up lines are out of the way too
        EXPECT_TRUE(games->IsAuthenticated());
        // Tests on this scene compare log lines exactly, so the sign-in's own lines must go.
        log().Clear();
        return social;
    }
    const std::vector<SocialScreen>& Screens() {
        // The cast to a reference throws if the client has another presenter, so a wrong set-up
        // cannot pass as an empty list. The list grows through the whole test.
        return dynamic_cast<engine::HeadlessLeaderboardPresenter&>(games->Presenter()).Opened();
    }
};

TEST_F(SocialTest, OnlyAGooglePlayBuildSignsIn) {
    struct Case {
        const char* what;
        bool manager;
        Market market;
        bool signsIn;
    };
    const Case cases[] = {
        {"no manager", false, Market::GooglePlay, false},
        {"Amazon", true, Market::Amazon, false},
        {"App Store", true, Market::AppStore, false},
        {"Google Play", true, Market::GooglePlay, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one engine and client, so the sign-in and log of the case before must
        // not leak into this one.
        games->SignOut();
        log().Clear();
        engine::Ref<AdsManager> ads;
        if (c.manager) ads = &MakeManager([&](AdsManager& m) { m.market = c.market; });
        auto& social = MakeSocial();
        // Sign-in takes 0.1 s here, so 0.2 s is enough for it to land, or to show that none was
        // started.
        StepSeconds(0.2f);
        EXPECT_EQ(static_cast<bool>(SocialInstance::Instance), c.signsIn);
        EXPECT_EQ(games->IsAuthenticated(), c.signsIn);
        EXPECT_EQ(log().Contains("Connection to Lobbix result : True"), c.signsIn);
        // Destroyed at once and not at a later frame, so the next case starts with neither an
        // instance nor a manager.
        engine().DestroyImmediate(social.gameObject());
        if (ads) engine().DestroyImmediate(ads->gameObject());
        EXPECT_FALSE(SocialInstance::Instance) << "a destroyed instance counts as absent";
    }
}

TEST_F(SocialTest, TheSignInResultIsLoggedAndAnnounced) {
    std::vector<bool> heard;
    SocialInstance::onAuthResult().AddListener([&](bool ok) { heard.push_back(ok); });
    // Set before the scene is made, because the automatic sign-in begins with it.
    games->settings.signInSucceeds = false;
    MakeManager();
    auto& social = MakeSocial();
    StepSeconds(0.2f);
    EXPECT_TRUE(log().Contains("Connection to Lobbix result : False"));
    games->settings.signInSucceeds = true;
    social.Connect();
    social.Connect();  // a second sign-in while one is under way is a sign-in of its own
    StepSeconds(0.2f);
    // The automatic sign-in gives the false, and each of the two Connect calls gives a true of its
    // own.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(log().Count("Connection to Lobbix result : True"), 2);
}

TEST_F(SocialTest, ReportsLogTheirResults) {
    auto& social = SignedInScene();
    social.ReportScore("board", 12.9f);  // a time: whole seconds, toward zero
    social.ReportProgress("ach", 100.0);
    social.IncrementAchievement("ach", 3, 10);
    social.UnlockAchievement("ach2");
    StepSeconds(0.2f);
    // The first four reports have been answered by now, so the switch affects the 40 alone.
    games->settings.reportsSucceed = false;
    social.ReportScore("board", int64_t{40});
    StepSeconds(0.2f);
    std::vector<std::string> lines;
    // The client writes lines of its own with this prefix; what remains comes from the game's
    // layer, in order.
    for (const auto& l : log().Lines())
        if (l.text.rfind("game services:", 0) != 0) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Report score 12 of leaderboard board - result:True",
                         "Report progress 100 of achievement ach - result:True",
                         "Increment achievement ach on 3 step(s) - result:True",
                         "Unlock achievement ach2 - result: True",
                         "Report score 40 of leaderboard board - result:False",
                     }));
    // The refused 40 would have beaten 12, so a 12 here shows that a failed report leaves the
    // record alone.
    ASSERT_EQ(games->Record().Scores("board").size(), 1u);
    EXPECT_EQ(games->Record().Scores("board")[0].value, 12);
}

TEST_F(SocialTest, SignedOutReportsAreDroppedSilently) {
    auto& social = SignedInScene();
    social.SignOut();
    social.ReportScore("board", int64_t{5});
    social.UnlockAchievement("ach");
    bool loaded = false;
    social.LoadScores("board", [&](auto) { loaded = true; });
    StepSeconds(0.3f);
    // The one line is the sign-out itself: the dropped calls log nothing, and the load's callback
    // is not even called with an empty list.
    ASSERT_EQ(log().Lines().size(), 1u);
    EXPECT_EQ(log().Lines()[0].text, "game services: signed out");
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(games->Record().Boards().empty());
}

TEST_F(SocialTest, SignedOutOnlyTheAllScreensStartASignIn) {
    auto& social = SignedInScene();
    // Signs out at the client, behind the social layer's back, so the layer has to ask the client
    // for the present state.
    games->SignOut();
    social.ShowLeaderboard("board");
    EXPECT_TRUE(Screens().empty());
    // Twice the sign-in time, so a sign-in wrongly started by the single board would have landed.
    StepSeconds(0.2f);
    EXPECT_FALSE(games->IsAuthenticated()) << "one leaderboard never signs in";

    social.ShowLeaderboards();
    ASSERT_EQ(Screens().size(), 1u) << "opened at once, without waiting for the sign-in";
    EXPECT_EQ(Screens()[0].kind, SocialScreen::Kind::AllLeaderboards);
    // The screen records the state at the moment it opened, which is before the sign-in it started
    // has landed.
    EXPECT_FALSE(Screens()[0].signedIn);
    StepSeconds(0.2f);
    EXPECT_TRUE(games->IsAuthenticated());
    social.ShowLeaderboard("board");
    social.ShowAchievements();
    ASSERT_EQ(Screens().size(), 3u);
    EXPECT_EQ(Screens()[1].kind, SocialScreen::Kind::Leaderboard);
    EXPECT_EQ(Screens()[1].boards.at(0).id, "board");
    EXPECT_EQ(Screens()[2].kind, SocialScreen::Kind::Achievements);
}

TEST_F(SocialTest, WithoutAutoConnectInitOnlySetsTheInstance) {
    MakeManager();
    auto& social = MakeSocial(false);
    StepSeconds(0.2f);
    EXPECT_EQ(SocialInstance::Instance.get(), &social);
    EXPECT_FALSE(games->IsAuthenticated());
    // Without autoConnect the instance is set, yet Initialize reports false and even the screens
    // that otherwise open signed out stay shut.
    EXPECT_FALSE(social.Initialize());
    social.ShowAchievements();
    social.ShowLeaderboards();
    EXPECT_TRUE(Screens().empty());
}

TEST_F(SocialTest, TheHelperForwardsToTheSceneInstanceAndSkipsWithoutOne) {
    auto& helper = Create("Buttons").AddComponent<SocialHelper>();
    helper.ShowLeaderboards();  // no instance in this scene: nothing, and no crash
    helper.ReportScore("board", int64_t{3});
    EXPECT_TRUE(Screens().empty());

    // The helper was made before this instance existed and must still reach it, so it cannot rely
    // on one found when it woke.
    SignedInScene();
    helper.ReportScore("board", int64_t{3});
    helper.ShowLeaderboards();
    StepSeconds(0.2f);
    EXPECT_TRUE(log().Contains("Report score 3 of leaderboard board - result:True"));
    EXPECT_EQ(Screens().size(), 1u);
}

TEST_F(SocialTest, TheAvatarRoutineFillsThePlayersPicture) {
    auto& social = SignedInScene();
    // The picture is due 1 s after sign-in. Ready ran 0.6 s, of which sign-in took 0.1 s; 0.4 s
    // more makes 0.9 s, still too early, and the next 0.15 s makes 1.05 s.
    games->settings.avatarTime = 1.0f;  // signed in 0.5 s ago
    social.StartCoroutine("TryAvatar");
    StepSeconds(0.4f);
    EXPECT_FALSE(social.Avatar) << "the picture is still loading";
    StepSeconds(0.15f);
    ASSERT_TRUE(social.Avatar);
    // Eight by eight pixels of four bytes, 256 in all.
    EXPECT_EQ(social.Avatar->rgba.size(), 8u * 8u * 4u);
    EXPECT_EQ(social.Nickname, games->settings.userName);
    EXPECT_EQ(social.AvatarUrl, games->settings.avatarUrl);
}

TEST_F(SocialTest, Social2SurvivesLoadsSignsInFromItsScreensAndReportsToItsBoard) {
    engine::GameObject* second = nullptr;
    Social2* first = nullptr;
    engine().Build([&] { first = &Create("Social2").AddComponent<Social2>(); });
    // A separate Build, so the first Social2 is awake and holds the instance before the second one
    // wakes and gives way.
    engine().Build([&] {
        second = &Create("Social2");
        second->AddComponent<Social2>();
    });
    EXPECT_EQ(Social2::Instance.get(), first);
    EXPECT_FALSE(engine::Ref<engine::GameObject>(second));
    StepSeconds(0.2f);
    EXPECT_FALSE(games->IsAuthenticated()) << "no sign-in by itself";

    // Unlike SocialInstance, a single board opened signed out does start a sign-in here.
    first->ShowLeaderboard();
    ASSERT_EQ(Screens().size(), 1u);
    EXPECT_EQ(Screens()[0].boards.at(0).id, first->leaderboard);
    StepSeconds(0.2f);
    ASSERT_TRUE(games->IsAuthenticated());
    first->ReportScore(7.9f);
    first->ReportProgress(2);
    first->ReportProgress(9);  // no such achievement
    StepSeconds(0.2f);
    // 7.9 is stored as 7, cut toward zero like the times of SocialInstance.
    EXPECT_EQ(games->Record().Scores(first->leaderboard).at(0).value, 7);
    // Number 2 maps to achievement_2, and number 9 leaves no entry.
    ASSERT_EQ(games->Record().Achievements().size(), 1u);
    EXPECT_EQ(games->Record().Achievements()[0].id, GameServiceIds::achievement_2);
    first->SignOut();
    EXPECT_FALSE(games->IsAuthenticated());
}

}  // namespace
