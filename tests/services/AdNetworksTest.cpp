// The simulated ad network clients: every answer arrives at a later frame start, on the
// scripted path, and never to a listener that is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/packages/ads/CachingNetwork.h"
#include "platform/packages/ads/HeadlessAdPresenter.h"
#include "platform/packages/ads/PlacementNetwork.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes every placement notification as one line.
class PlacementRecorder : public Behaviour,
                          public PlacementInitListener,
                          public PlacementLoadListener,
                          public PlacementShowListener {
public:
    // Lines stand in the order heard, so comparing a whole journal checks the order as well, and
    // that nothing else was said.
    Journal heard;
    void OnInitializationComplete() override { heard.push_back("init"); }
    // The message text is left out here and in the other failures; the lines carry the error's
    // name alone.
    void OnInitializationFailed(PlacementInitializationError e, const std::string&) override {
        heard.push_back(fmt::format("init failed {}", NameOf(e)));
    }
    void OnPlacementAdLoaded(const std::string& id) override { heard.push_back("loaded " + id); }
    void OnPlacementFailedToLoad(const std::string& id, PlacementLoadError e, const std::string&) override {
        heard.push_back(fmt::format("load failed {} {}", id, NameOf(e)));
    }
    void OnPlacementShowFailure(const std::string& id, PlacementShowError e, const std::string&) override {
        heard.push_back(fmt::format("show failed {} {}", id, NameOf(e)));
    }
    void OnPlacementShowStart(const std::string& id) override { heard.push_back("start " + id); }
    void OnPlacementShowClick(const std::string& id) override { heard.push_back("click " + id); }
    void OnPlacementShowComplete(const std::string& id, PlacementShowCompletionState s) override {
        heard.push_back(fmt::format("complete {} {}", id, NameOf(s)));
    }
};

// Runs both simulated clients as engine services, so that stepping the engine also advances them
// and delivers their answers. Placement answers go to a listener component passed with each call,
// which writes them in its journal; the caching network raises events, which ListenToCaching turns
// into lines of a second journal. Tests make a call, step past the scripted time and compare the
// journal.
class AdNetworks : public testing_support::EngineTest {
protected:
    AdNetworks() {
        placement = &engine().AddService(std::make_unique<PlacementNetwork>());
        caching = &engine().AddService(std::make_unique<CachingNetwork>());
        // Short scripted times keep the tests quick. The steps below go a little beyond them, such
        // as 0.3 s for a load of 0.2 s, so that frame rounding does not decide a result.
        placement->settings.initTime = 0.1f;
        placement->settings.loadTime = 0.2f;
        placement->settings.videoLength = 1;
        caching->settings.startTime = 0.1f;
        caching->settings.cacheTime = 0.2f;
        caching->settings.videoLength = 1;
        recorder = &Create("Listener").AddComponent<PlacementRecorder>();
    }
    // Initialised, with "video" loaded.
    void LoadVideo() {
        placement->Initialize("1234567", false, *recorder);
        // The start has to be answered before the load is asked for; a load made earlier fails
        // with NotInitialized.
        StepSeconds(0.2f);
        placement->Load("video", *recorder);
        StepSeconds(0.3f);
        // Forgets the start and load lines, so a test compares just what its own calls cause.
        recorder->heard.clear();
    }
    void ListenToCaching() {
        // The caching network has no listener argument; each event becomes one line, with the
        // location it was raised for.
        caching->initialized.Subscribe(
            [this](bool ok) { heardCaching.push_back(ok ? "started" : "start failed"); });
        caching->interstitialDismissed.Subscribe(
            [this](std::string at) { heardCaching.push_back("interstitial dismissed " + at); });
        caching->rewardedVideoDismissed.Subscribe(
            [this](std::string at) { heardCaching.push_back("rewarded dismissed " + at); });
        caching->rewardedVideoCompleted.Subscribe([this](std::string at, int amount) {
            heardCaching.push_back(fmt::format("rewarded completed {} {}", at, amount));
        });
    }
    // Frames of a client that is not one of the engine's services (a table case's own).
    template <class Network>
    void StepWith(Network& net, float seconds) {
        // Adding a half rounds to the nearest frame count. The cast alone cuts off, so a quotient
        // of 9.9999 would run 9 frames instead of 10.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            // The engine's clock moves first, then the client looks at it, so an answer due in
            // this frame is delivered in this frame.
            Step();
            net.Run(0);
        }
    }

    PlacementNetwork* placement = nullptr;
    CachingNetwork* caching = nullptr;
    PlacementRecorder* recorder = nullptr;
    Journal heardCaching;
};

TEST_F(AdNetworks, PlacementAnswersComeAtALaterFrameStartInOrder) {
    placement->Initialize("1234567", true, *recorder);
    EXPECT_TRUE(recorder->heard.empty()) << "never inside the call";
    StepSeconds(0.05f);
    EXPECT_TRUE(recorder->heard.empty()) << "not before the scripted answer time";
    // 0.15 s in all, past the scripted 0.1 s.
    StepSeconds(0.1f);
    EXPECT_EQ(recorder->heard, (Journal{"init"}));
    EXPECT_TRUE(placement->TestMode());

    placement->Load("video", *recorder);
    StepSeconds(0.3f);
    placement->Show("video", *recorder);
    // Still the init and load lines: the start of the video is not reported inside Show, though
    // the ad is already taken.
    EXPECT_EQ(recorder->heard.size(), 2u);
    EXPECT_FALSE(placement->IsLoaded("video")) << "a shown ad is used up";
    Step();
    EXPECT_EQ(recorder->heard.back(), "start video");
    // Enough for the rest of the one-second video, whose first frame was the step above.
    StepSeconds(1.0f);
    EXPECT_EQ(recorder->heard, (Journal{"init", "loaded video", "start video", "complete video Completed"}));
}

TEST_F(AdNetworks, EveryPlacementPathCanBeScripted) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the scripts capture nothing; each changes one
        // setting of a fresh client.
        void (*script)(PlacementNetwork::Settings&);
        bool load;  // load "video" before showing
        Journal heard;
    };
    const Case cases[] = {
        {"no fill",
         [](auto& s) { s.fillRate = 0; },
         true,
         {"load failed video NoFill", "show failed video NotReady"}},
        {"load error",
         [](auto& s) { s.loadFails = true; },
         true,
         {"load failed video InternalError", "show failed video NotReady"}},
        {"never loaded", [](auto&) {}, false, {"show failed video NotReady"}},
        {"broken player",
         [](auto& s) { s.showFails = true; },
         true,
         {"loaded video", "show failed video VideoPlayerError"}},
        {"skipped",
         [](auto& s) { s.playerClosesAfter = 0.5f; },
         true,
         {"loaded video", "start video", "complete video Skipped"}},
        {"clicked and watched",
         [](auto& s) { s.playerClicks = true; },
         true,
         {"loaded video", "start video", "click video", "complete video Completed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new client for each case, with the fixture's settings copied in, so one script cannot
        // leak into the next and each case has to start and load again.
        PlacementNetwork net;
        net.settings = placement->settings;
        c.script(net.settings);
        recorder->heard.clear();
        net.Initialize("1234567", false, *recorder);
        StepWith(net, 0.2f);
        // Without this call the later Show meets a placement that holds no ad, which is answered
        // NotReady just like a failed load.
        if (c.load) net.Load("video", *recorder);
        StepWith(net, 0.3f);
        net.Show("video", *recorder);
        // Longer than the one-second video, so both the watched and the skipped endings are heard.
        StepWith(net, 1.5f);
        // The start succeeds in every case, so the table lists only what follows it.
        Journal expected{"init"};
        expected.insert(expected.end(), c.heard.begin(), c.heard.end());
        EXPECT_EQ(recorder->heard, expected);
    }
}

// Wrong calls do not throw or stay silent: each gets its failure through the listener, at a later
// frame like any other answer.
TEST_F(AdNetworks, BadPlacementCallsAreAnsweredAsFailures) {
    placement->Initialize("", false, *recorder);
    placement->Load("video", *recorder);
    placement->Show("video", *recorder);
    StepSeconds(0.2f);
    // The start was asked for first but is heard last: its answer waits for the scripted 0.1 s,
    // while the two refusals are ready sooner.
    EXPECT_EQ(recorder->heard, (Journal{"load failed video NotInitialized",
                                        "show failed video NotInitialized", "init failed InvalidArgument"}));

    // A failed start does not block a later one; the same client now starts and loads.
    LoadVideo();
    placement->Load("rewardedVideo", *recorder);
    StepSeconds(0.3f);
    placement->Show("video", *recorder);
    placement->Show("rewardedVideo", *recorder);  // one ad at a time
    Step();
    // The refused second video leaves the first one running and is reported after its start.
    EXPECT_EQ(recorder->heard,
              (Journal{"loaded rewardedVideo", "start video", "show failed rewardedVideo AlreadyShowing"}));
}

TEST_F(AdNetworks, VideosPlayOnTheUnscaledClockWhileTheGameIsPaused) {
    LoadVideo();
    // A game may be paused behind an ad. On the scaled clock the video would stand still here and
    // its completion would not come.
    Time::SetTimeScale(0);
    placement->Show("video", *recorder);
    StepSeconds(1.05f);
    EXPECT_EQ(recorder->heard, (Journal{"start video", "complete video Completed"}));
}

TEST_F(AdNetworks, AListenerThatIsGoneHearsNothing) {
    placement->Initialize("1234567", false, *recorder);
    placement->Load("video", *recorder);  // answered NotInitialized, to nobody
    // Two answers are still waiting at this point, the start and the failed load, and both have
    // lost their listener.
    Engine::Current().DestroyImmediate(recorder->gameObject());
    StepSeconds(0.5f);  // ASan would flag a delivery to the freed component
    // Losing the listener silences the answer but does not cancel the start itself.
    EXPECT_TRUE(placement->IsInitialized());
}

TEST_F(AdNetworks, ReplacingThePresenterEndsTheShownAdAsUnknown) {
    LoadVideo();
    placement->Show("video", *recorder);
    // The video's start has not been delivered yet when its presenter goes. The listener still
    // hears it, and then the end, so each start is matched by a completion, and the client is free
    // for another ad.
    placement->SetPresenter(std::make_unique<HeadlessAdPresenter>());
    Step();
    EXPECT_EQ(recorder->heard, (Journal{"start video", "complete video Unknown"}));
    EXPECT_FALSE(placement->IsShowing());
}

TEST_F(AdNetworks, CachingNetworkStartsByItselfAndServesEarlierRequests) {
    ListenToCaching();
    // Asked for too early, the request is held and served once the network has started, so a
    // caller need not wait for the event.
    caching->CacheInterstitial("Default");  // before the start
    EXPECT_FALSE(caching->HasInterstitial("Default"));
    StepSeconds(0.15f);
    EXPECT_EQ(heardCaching, (Journal{"started"}));
    EXPECT_FALSE(caching->HasInterstitial("Default"));
    // 0.4 s in all, which covers the start of 0.1 s and the caching of 0.2 s after it.
    StepSeconds(0.25f);
    EXPECT_TRUE(caching->HasInterstitial("Default"));
    EXPECT_FALSE(caching->HasRewardedVideo("Default"));
    EXPECT_FALSE(caching->HasInterstitial("Menu")) << "each location caches its own";

    caching->ShowInterstitial("Default");
    // The cached ad is used up as soon as it is shown, before its dismissal is heard.
    EXPECT_FALSE(caching->HasInterstitial("Default"));
    StepSeconds(1.0f);
    EXPECT_EQ(heardCaching, (Journal{"started", "interstitial dismissed Default"}));
}

TEST_F(AdNetworks, ARewardedVideoCompletesOnlyWhenWatchedAndIsAlwaysDismissed) {
    // A negative time means that nobody closes the player, so the video is watched; 0.5 closes it
    // halfway through its one second.
    for (float closesAfter : {-1.0f, 0.5f}) {
        SCOPED_TRACE(closesAfter);
        CachingNetwork net;
        net.settings = caching->settings;
        net.settings.playerClosesAfter = closesAfter;
        net.settings.rewardAmount = 25;
        Journal heard;
        net.rewardedVideoCompleted.Subscribe(
            [&](std::string at, int n) { heard.push_back(fmt::format("completed {} {}", at, n)); });
        net.rewardedVideoDismissed.Subscribe([&](std::string at) { heard.push_back("dismissed " + at); });
        // This client is new and not yet started, so the 0.5 s below has to cover both its start
        // and the caching.
        net.CacheRewardedVideo("Default");
        StepWith(net, 0.5f);
        ASSERT_TRUE(net.HasRewardedVideo("Default"));
        net.ShowRewardedVideo("Default");
        EXPECT_TRUE(heard.empty());
        StepWith(net, 1.2f);
        // By default the completion comes before the dismissal. A closed video gives the dismissal
        // alone, so a dismissal by itself must not be taken for a reward.
        const Journal expected = closesAfter < 0 ? Journal{"completed Default 25", "dismissed Default"}
                                                 : Journal{"dismissed Default"};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(AdNetworks, CachingNetworkFailuresAreLoggedAndQuiet) {
    ListenToCaching();
    // Nothing has been cached, so the request ends in a log line and no dismissal is raised.
    caching->ShowRewardedVideo("Default");
    EXPECT_TRUE(log().Contains("caching network: no rewarded video cached at Default"));

    // With no fill the caching request gives no ad and raises no event; a caller learns of it by
    // asking HasRewardedVideo.
    caching->settings.fillRate = 0;
    caching->CacheRewardedVideo("Default");
    StepSeconds(0.5f);
    EXPECT_FALSE(caching->HasRewardedVideo("Default"));
    EXPECT_EQ(heardCaching, (Journal{"started"}));
}

}  // namespace
