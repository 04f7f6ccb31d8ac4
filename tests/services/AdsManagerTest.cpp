// The advertising manager: the delay between interstitials, the two rotations, rewards paid
// once for the video that earned them, and the handlers' log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "services/AdsPeriodically.h"
#include "services/AdsRunAtStart.h"

using namespace services_test;

namespace {

using AdsManagerTest = ServicesTest;

// A manager starts the networks by itself: the test makes no call on either, yet after Ready both
// hold an interstitial and a rewarded video. The shown interstitial then has to load again before
// its flag returns. In the tests below OnScreen gives one letter for what is playing: p for the
// placement network, c for the caching one, ! for both and - for none.
TEST_F(AdsManagerTest, StartsThePlacementNetworkAndLoadsBothPlacements) {
    auto& ads = MakeManager([](AdsManager& m) { m.placementTestMode = true; });
    Ready();
    EXPECT_TRUE(placement->IsInitialized());
    EXPECT_TRUE(placement->TestMode());
    EXPECT_TRUE(ads.placementZoneIsReady);
    EXPECT_TRUE(ads.placementRewardZoneIsReady);
    EXPECT_TRUE(caching->HasInterstitial("Default"));
    EXPECT_TRUE(caching->HasRewardedVideo("Default"));
    std::vector<std::string> lines;
    for (const auto& l : log().Lines())
        lines.push_back(l.text);
    // The whole log is compared, so this also shows that the caching network starts and caches
    // without a line.
    EXPECT_EQ(lines, (std::vector<std::string>{"Init Success", "Load Success: video",
                                               "Load Success: rewardedVideo"}));

    ads.ShowAds();
    // The start is reported at a later frame, not inside ShowAds.
    Step();
    EXPECT_TRUE(log().Contains("OnPlacementAdsShowStart: video"));
    RunVideoOut();
    EXPECT_TRUE(log().Contains("OnPlacementAdsShowComplete: [Completed]: video"));
    EXPECT_FALSE(ads.placementZoneIsReady) << "until the placement has loaded again";
    StepSeconds(0.3f);
    EXPECT_TRUE(ads.placementZoneIsReady);
}

TEST_F(AdsManagerTest, PlacementFailuresAreLoggedWithTheirTexts) {
    struct Case {
        const char* what;
        void (*script)(engine::PlacementNetwork::Settings&);
        const char* line;
    };
    const Case cases[] = {
        {"start", [](auto& s) { s.initFails = true; },
         "Init Failed: [InternalError]: the network did not answer the start-up request"},
        {"no fill", [](auto& s) { s.fillRate = 0; }, "Load Failed: [NoFill:video] no ad to show for video"},
        {"show", [](auto& s) { s.showFails = true; },
         "OnPlacementAdsShowFailure: [VideoPlayerError]: the video could not be played"},
        {"click", [](auto& s) { s.playerClicks = true; }, "OnPlacementAdsShowClick: video"},
    };
    const auto plain = placement->settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the plain settings before each script, so a case's failure does not carry over
        // to the next.
        placement->settings = plain;
        c.script(placement->settings);
        // Emptied so that the line looked for was written in this case.
        log().Clear();
        auto& ads = MakeManager();
        Ready();
        // Number 0 asks for the placement interstitial directly, whatever the rotation and the
        // delay say.
        ads.ShowAds(0);
        StepSeconds(0.1f);
        EXPECT_TRUE(log().Contains(c.line));
        RunVideoOut();
        // The first living manager keeps its place and a later one removes itself, so this one has
        // to go before the next case makes its own.
        engine().DestroyImmediate(ads.gameObject());
    }
}

TEST_F(AdsManagerTest, WithNoDelayEveryRequestShowsAndTheNetworksAlternate) {
    auto& ads = MakeManager();
    Ready();
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        ads.ShowAds();
        seen += OnScreen();
        RunVideoOut();
        StepSeconds(0.3f);  // the shown one loads again
    }
    // The placement network goes first and each shown ad passes the turn to the other.
    EXPECT_EQ(seen, "pcpc");
    EXPECT_FALSE(log().Contains("Fail"));
}

TEST_F(AdsManagerTest, ANetworkWithoutAnAdIsSkippedWithoutTurningTheRotation) {
    // Set before the manager exists, so the caching network gets no ad at any time in this test.
    caching->settings.fillRate = 0;
    auto& ads = MakeManager();
    Ready();
    std::string seen;
    for (int i = 0; i < 3; ++i) {
        ads.ShowAds();
        seen += OnScreen();
        RunVideoOut();
        StepSeconds(0.3f);
    }
    EXPECT_EQ(seen, "ppp");
    // The first ad passes the turn to the caching network, which has nothing. The next two
    // requests fall back to the placement network and leave the turn where it is, so the caching
    // network is still next once it has an ad.
    EXPECT_EQ(ads.curAdsId, Ads::CachingNetwork);
}

TEST_F(AdsManagerTest, NothingShowsBeforeHalfTheDelayOfGameTime) {
    // A delay of 4 gives a first wait of half that, 2 s.
    auto& ads = MakeManager([](AdsManager& m) { m.delayBetweenAds = 4; });
    Ready();
    ads.ShowAds();
    EXPECT_EQ(OnScreen(), '-');
    // The three lines are those of the start and the two loads.
    EXPECT_EQ(log().Lines().size(), 3u) << "a request inside the delay logs nothing";

    engine::Time::SetTimeScale(0);  // paused: the delay stands still
    StepSeconds(5);
    // Ready took 0.6 s of the first 2 s; the five paused seconds took nothing, so 1.4 s remain.
    EXPECT_NEAR(ads.timeToShowAdsDelay, 2 - 0.6f, 0.02f);
    engine::Time::SetTimeScale(1);
    // Leaves about 0.1 s of the 1.4, so the next request is still refused; the 0.2 s after it
    // clears the rest.
    StepSeconds(1.3f);
    ads.ShowAds();
    EXPECT_EQ(OnScreen(), '-');
    StepSeconds(0.2f);
    ads.ShowAds();
    EXPECT_EQ(OnScreen(), 'p');
    EXPECT_FLOAT_EQ(ads.timeToShowAdsDelay, 4) << "the full delay after each interstitial";
}

TEST_F(AdsManagerTest, NumberedRequestsBypassTheDelayAndResetIt) {
    auto& ads = MakeManager([](AdsManager& m) { m.delayBetweenAds = 100; });
    Ready();
    const size_t lines = log().Lines().size();
    // These three numbers match no interstitial or video here: nothing shows, nothing is logged,
    // and neither the delay nor the turn is touched.
    ads.ShowAds(1);
    ads.ShowAds(4);
    ads.ShowAds(7);
    EXPECT_EQ(OnScreen(), '-');
    EXPECT_EQ(log().Lines().size(), lines);
    EXPECT_EQ(ads.curAdsId, Ads::PlacementNetwork);

    // Number 0 shows although most of the first 50 s wait is left. It also counts as an
    // interstitial: the full delay starts again and the turn moves on.
    ads.ShowAds(0);
    EXPECT_EQ(OnScreen(), 'p');
    EXPECT_FLOAT_EQ(ads.timeToShowAdsDelay, 100);
    EXPECT_EQ(ads.curAdsId, Ads::CachingNetwork);
    RunVideoOut();
    // Lets the delay run down first, so that reading 100 again below proves a new reset and not
    // the old value.
    StepSeconds(10);
    ads.ShowAds(2);
    EXPECT_EQ(OnScreen(), 'c');
    EXPECT_FLOAT_EQ(ads.timeToShowAdsDelay, 100);
    EXPECT_EQ(ads.curAdsId, Ads::PlacementNetwork);
}

TEST_F(AdsManagerTest, AnAmazonBuildUsesTheCachingNetworkAloneOrFails) {
    auto& ads = MakeManager([](AdsManager& m) { m.market = Market::Amazon; });
    Ready();
    // For this market the manager does not start the placement network at all, so the rotation has
    // one network left to serve each request.
    EXPECT_FALSE(placement->IsInitialized());
    EXPECT_FALSE(ads.MarketUsingPlacementNetwork());
    std::string seen;
    for (int i = 0; i < 2; ++i) {
        ads.ShowAds();
        seen += OnScreen();
        RunVideoOut();
        StepSeconds(0.3f);
    }
    EXPECT_EQ(seen, "cc");
    EXPECT_FALSE(ads.ShowPlacement());

    // No fill stops new ads but keeps the one already cached.
    caching->settings.fillRate = 0;
    ads.ShowAds();  // the caching network has one more from the last dismissal
    RunVideoOut();
    StepSeconds(0.3f);
    ads.ShowAds();
    EXPECT_EQ(OnScreen(), '-');
    // Just one failure: the request before this one was still served from the cache.
    EXPECT_EQ(log().Count("Fail"), 1);
}

TEST_F(AdsManagerTest, ARewardIsPaidOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        Ads first;
        float closesAfter;  // negative: watched
        char network;
        int paid;
    };
    const Case cases[] = {
        {Ads::PlacementNetwork, -1, 'p', 1},
        {Ads::PlacementNetwork, 0.5f, 'p', 0},
        {Ads::CachingNetwork, -1, 'c', 1},
        {Ads::CachingNetwork, 0.5f, 'c', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "network " << c.network << " closes after " << c.closesAfter);
        // Both networks get the same ending, so the case does not depend on which one the manager
        // picks.
        placement->settings.playerClosesAfter = caching->settings.playerClosesAfter = c.closesAfter;
        // Rewarded videos have a rotation of their own, set here to begin with the case's network.
        auto& ads = MakeManager([&](AdsManager& m) { m.curAdsV4VCId = c.first; });
        auto& asker = Create("FreeCoins").AddComponent<Requester>();
        Ready();
        // The return value says that a video was started, not that a reward is due; the payment
        // follows through the callback.
        EXPECT_TRUE(ads.ShowAdsReward(RewardCallback(asker, &Requester::OnReward)));
        EXPECT_EQ(OnScreen(), c.network);
        EXPECT_EQ(asker.paid, 0) << "not before the video ends";
        RunVideoOut();
        EXPECT_EQ(asker.paid, c.paid);
        StepSeconds(AdsManager::kLateCompletion);  // a skipped video's completion is not waited for longer
        EXPECT_TRUE(ads.rewardCallback.empty());
        engine().DestroyImmediate(ads.gameObject());
        engine().DestroyImmediate(asker.gameObject());
    }
}

// The network may report the dismissal before the completion. A manager that dropped the request
// on dismissal would lose the payment in the second case, so it keeps the request for
// kLateCompletion and then lets go. The third case shows that the wait alone pays nothing.
TEST_F(AdsManagerTest, ACachingVideoPaysOnceWhicheverOfItsTwoEventsComesFirst) {
    struct Case {
        bool dismissFirst;
        float closesAfter;  // negative: watched
        int paid;
    };
    const Case cases[] = {{false, -1, 1}, {true, -1, 1}, {true, 0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "dismissal first " << c.dismissFirst << ", closes after " << c.closesAfter);
        caching->settings.dismissFirst = c.dismissFirst;
        caching->settings.playerClosesAfter = c.closesAfter;
        auto& ads = MakeManager([](AdsManager& m) { m.curAdsV4VCId = Ads::CachingNetwork; });
        auto& asker = Create("FreeCoins").AddComponent<Requester>();
        Ready();
        ASSERT_TRUE(ads.ShowAdsReward(RewardCallback(asker, &Requester::OnReward)));
        RunVideoOut();
        EXPECT_EQ(asker.paid, c.paid);
        ads.didCompleteRewardedVideo("Default", 1);  // heard again: the video owes nothing more
        StepSeconds(AdsManager::kLateCompletion);
        // The same again after the waiting time has passed, when the request has been let go.
        ads.didCompleteRewardedVideo("Default", 1);
        EXPECT_EQ(asker.paid, c.paid);
        EXPECT_TRUE(ads.rewardCallback.empty());
        engine().DestroyImmediate(ads.gameObject());
        engine().DestroyImmediate(asker.gameObject());
    }
}

TEST_F(AdsManagerTest, NoVideoNoRewardAndTheRequestIsNotKept) {
    // Neither network can supply a video, so the request has to fail at once and say so by
    // returning false.
    placement->settings.fillRate = caching->settings.fillRate = 0;
    auto& ads = MakeManager();
    auto& asker = Create("FreeCoins").AddComponent<Requester>();
    Ready();
    EXPECT_FALSE(ads.ShowAdsReward(RewardCallback(asker, &Requester::OnReward)));
    EXPECT_TRUE(log().Contains("Fail"));
    EXPECT_TRUE(ads.rewardCallback.empty());
    // Called directly to show that the failed request left no callback behind; a kept one would be
    // paid by some later video.
    ads.Reward();
    EXPECT_EQ(asker.paid, 0);
}

TEST_F(AdsManagerTest, ARewardIsPaidOnceAndNeverForAVideoNobodyAskedFor) {
    auto& ads = MakeManager([](AdsManager& m) { m.curAdsV4VCId = Ads::CachingNetwork; });
    auto& asker = Create("FreeCoins").AddComponent<Requester>();
    Ready();
    ASSERT_TRUE(ads.ShowAdsReward(RewardCallback(asker, &Requester::OnReward)));
    RunVideoOut();
    ASSERT_EQ(asker.paid, 1);

    // Handlers called by hand, as if the network repeated itself. The request was used up by the
    // first payment, so these find nothing to pay.
    ads.didCompleteRewardedVideo("Default", 1);  // a second completion of the same video
    ads.Reward();
    StepSeconds(0.3f);
    // Both numbers start a rewarded video with no callback, and a stale request from above would
    // show up as a second payment.
    for (int num : {5, 3}) {  // videos started without a request, watched to the end
        SCOPED_TRACE(num);
        ads.ShowAds(num);
        EXPECT_NE(OnScreen(), '-');
        RunVideoOut();
        StepSeconds(0.3f);
    }
    EXPECT_EQ(asker.paid, 1);
    EXPECT_TRUE(ads.rewardCallback.empty());
}

// Each playing video has to carry its own request. With one shared callback the second request
// would replace the first, and the first video's end would pay the wrong asker.
TEST_F(AdsManagerTest, OverlappingVideosEachPayTheirOwnRequestOnce) {
    auto& ads = MakeManager();
    auto& first = Create("Paint").AddComponent<Requester>();
    auto& second = Create("Outfit").AddComponent<Requester>();
    Ready();
    ASSERT_TRUE(ads.ShowAdsReward(RewardCallback(first, &Requester::OnReward)));
    EXPECT_EQ(OnScreen(), 'p');
    StepSeconds(0.5f);
    // The turn has moved on, so the second request goes to the caching network while the first
    // video is still playing.
    ASSERT_TRUE(ads.ShowAdsReward(RewardCallback(second, &Requester::OnReward)));
    EXPECT_EQ(OnScreen(), '!') << "both networks play one";
    ads.ShowAds(3);  // refused by the busy placement network: must not take the first one's place
    // 1.1 s into the first video, which has ended and paid; the second is 0.6 s in and still owes
    // its reward.
    StepSeconds(0.6f);
    EXPECT_EQ(first.paid, 1);
    EXPECT_EQ(second.paid, 0);
    // Now 1.2 s into the second video. The first asker is checked again, as the second ending must
    // not pay it twice.
    StepSeconds(0.6f);
    EXPECT_EQ(first.paid, 1);
    EXPECT_EQ(second.paid, 1);
    EXPECT_TRUE(ads.rewardCallback.empty());
}

TEST_F(AdsManagerTest, AVideoThatEndsAfterItsSceneWasUnloadedPaysNothingAndBreaksNothing) {
    engine().RegisterScene("Garage", [](engine::Scene&) {});
    engine().RegisterScene("Menu", [](engine::Scene&) {});
    engine().LoadSceneNow("Garage");
    auto& ads = MakeManager([](AdsManager& m) { m.curAdsV4VCId = Ads::CachingNetwork; });
    int paid = 0;
    Requester* asker = &Create("FreeCoins").AddComponent<Requester>();
    Ready();
    // The callback is tied to the asker as its owner, but the pointer inside the lambda is a plain
    // one with no check of its own. The local counter would record a call even where the
    // component's memory is gone.
    ASSERT_TRUE(ads.ShowAdsReward(RewardCallback(*asker, [&paid, asker] {
        ++paid;
        ++asker->paid;  // would touch freed memory if it ran
    })));
    // The change of scene takes effect in the following step. It destroys the asker with its scene
    // while the video is still playing.
    engine().LoadScene("Menu");
    Step();
    ASSERT_EQ(engine().activeScene().name(), "Menu");
    RunVideoOut();
    EXPECT_EQ(paid, 0);
    ASSERT_TRUE(AdsManager::Instance) << "the manager survives the load";
    // The request of the dead asker is let go as well, so it cannot stand in the way of the next
    // one.
    EXPECT_TRUE(AdsManager::Instance->rewardCallback.empty());

    auto& next = Create("FreeCoins").AddComponent<Requester>();  // the next scene's request is paid
    StepSeconds(0.3f);
    ASSERT_TRUE(AdsManager::Instance->ShowAdsReward(RewardCallback(next, &Requester::OnReward)));
    RunVideoOut();
    EXPECT_EQ(next.paid, 1);
}

TEST_F(AdsManagerTest, ALaterManagerRemovesItselfAndTheFirstKeepsItsValues) {
    auto& first = MakeManager([](AdsManager& m) { m.delayBetweenAds = 30; });
    engine::GameObject* second = nullptr;
    engine().Build([&] {
        second = &Create("AdsManager");
        // A delay of 0 that would let every request through if it replaced the first manager's 30.
        second->AddComponent<AdsManager>().delayBetweenAds = 0;
    });
    EXPECT_EQ(AdsManager::Instance.get(), &first);
    EXPECT_FALSE(engine::Ref<engine::GameObject>(second)) << "destroyed at once";
    // The manager lives in the persistent scene, which is why a scene load does not destroy it.
    EXPECT_EQ(&first.gameObject().scene(), &engine().persistentScene());
    Step();
    // Half of 30 less one frame: the second manager neither restarted nor cleared the first one's
    // wait.
    EXPECT_FLOAT_EQ(first.timeToShowAdsDelay, 15 - kDt);
}

TEST_F(AdsManagerTest, AdsRunAtStartAsksOnceWhenItsSceneStarts) {
    MakeManager();
    Ready();
    Create("Intro").AddComponent<AdsRunAtStart>();
    Create("Periodic").AddComponent<AdsPeriodically>().timeToShowAds = 30;  // settings only
    Step();
    EXPECT_EQ(OnScreen(), 'p');
    RunVideoOut();
    // Time enough for another request to show if the component asked again; the manager has no
    // delay here that would hide one.
    StepSeconds(2);
    EXPECT_EQ(OnScreen(), '-');
}

}  // namespace
