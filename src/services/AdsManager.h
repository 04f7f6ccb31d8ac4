// The one process-wide way to show ads: interstitials at the natural breaks callers choose,
// kept apart by a minimum delay of game time and alternating between the two networks, and
// rewarded videos whose reward runs only when the video was watched to the end. Lives in the
// first scene and survives every scene load, so the delay and the rotations carry over.
#pragma once

#include <deque>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/packages/ads/PlacementTypes.h"
#include "services/Ads.h"
#include "services/Market.h"
#include "services/RewardCallback.h"

class AdsManager : public engine::Behaviour,
                   public engine::PlacementInitListener,
                   public engine::PlacementLoadListener,
                   public engine::PlacementShowListener {
public:
    static inline engine::Ref<AdsManager> Instance;  // the live manager

    // Authored with the first scene.
    Market market = Market::GooglePlay;                 // the store of this build
    std::string placementGameId;                        // app id issued by the placement network
    std::string placementRewardZone = "rewardedVideo";  // placement id of the rewarded video
    std::string placementDefaultZone = "video";         // placement id of the interstitial
    bool placementTestMode = false;                     // passed to the placement network at start
    float delayBetweenAds = 0;                          // seconds of game time between two interstitials

    // A video the manager has started and not yet heard the end of. Each pays its own
    // request once, so a second completion, or one of a video nobody asked a reward for,
    // pays nothing.
    struct OwedReward {
        Ads network;              // where the video plays
        RewardCallback callback;  // empty once paid, and for a video started without a request
        bool started = false;     // placement network: the video's start was reported
        bool completed = false;   // caching network: its completion was reported
        bool dismissed = false;   // caching network: its dismissal was reported
        float dismissedAt = 0;    // unscaled seconds at the dismissal
    };
    // Unscaled seconds a dismissed caching video still waits for its completion: some
    // networks report the dismissal first. A video skipped before its end owes nothing after.
    static constexpr float kLateCompletion = 0.5f;

    // ---- run time ----
    Ads curAdsId = Ads::PlacementNetwork;      // network tried first for the next interstitial
    Ads curAdsV4VCId = Ads::PlacementNetwork;  // network tried first for the next rewarded video
    float timeToShowAdsDelay = 0;              // seconds of game time before another interstitial may show
    bool placementZoneIsReady = false;  // the interstitial placement has loaded and not yet completed a show
    bool placementRewardZoneIsReady = false;  // the same for the rewarded placement
    std::deque<OwedReward> rewardCallback;    // rewards owed, oldest video first

    void ShowAds();         // an interstitial, if the delay has run out and a network has one
    void ShowAds(int num);  // 0, 2: an interstitial on one network; 3, 5: a rewarded video; no delay
    bool ShowAdsReward(RewardCallback callback);  // true if a video started
    void Reward();                                // pays the oldest request not yet paid
    bool MarketUsingPlacementNetwork() const;

    bool ShowPlacement();
    bool ShowCaching();
    bool ShowDormant();
    bool ShowPlacementReward();
    bool ShowCachingReward();
    bool ShowDormantReward();

    // The caching network's events, heard while enabled.
    void DidInitialize(bool success);
    void didDismissInterstitial(const std::string& location);
    void didDismissRewardedVideo(const std::string& location);
    void didCompleteRewardedVideo(const std::string& location, int reward);

    // The placement network's notifications.
    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::PlacementInitializationError error,
                                const std::string& message) override;
    void OnPlacementAdLoaded(const std::string& placementId) override;
    void OnPlacementFailedToLoad(const std::string& placementId, engine::PlacementLoadError error,
                                 const std::string& message) override;
    void OnPlacementShowFailure(const std::string& placementId, engine::PlacementShowError error,
                                const std::string& message) override;
    void OnPlacementShowStart(const std::string& placementId) override;
    void OnPlacementShowClick(const std::string& placementId) override;
    void OnPlacementShowComplete(const std::string& placementId,
                                 engine::PlacementShowCompletionState completionState) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void LoadPlacement(const std::string& placementId);
    OwedReward* Oldest(Ads network, bool (*which)(const OwedReward&));
    void Forget(const OwedReward* owed);
    void ForgetSkippedVideos(float olderThan);  // dismissed caching videos that never completed

    int subscriptions[4] = {0, 0, 0, 0};  // caching network handlers while enabled
};
