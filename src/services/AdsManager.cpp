/*
 * Runs two kinds of request over two networks, each kind with its own turn, so an interstitial
 * doesn't move the rewarded rotation. A request tries the network whose turn it is, then the
 * other, and a successful show passes the turn on. Rewarded videos also leave an entry in the
 * rewardCallback queue, which later events from the same network find, pay and remove. Each
 * network reports in its own way: the placement network through listener methods, the caching
 * network through events subscribed in OnEnable. Both reload after a show, so the next request
 * finds an ad ready.
 */
#include "services/AdsManager.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/packages/ads/CachingNetwork.h"
#include "platform/packages/ads/PlacementNetwork.h"

namespace {

engine::PlacementNetwork* Placement() {
    return engine::Engine::Current().GetService<engine::PlacementNetwork>();
}

engine::CachingNetwork* Caching() {
    return engine::Engine::Current().GetService<engine::CachingNetwork>();
}

constexpr const char* kLocation = engine::CachingNetwork::kDefaultLocation;

}  // namespace

// ---------------------------------------------------------------- lifecycle

void AdsManager::Awake() {
    auto& e = engine::Engine::Current();
    if (Instance && Instance.get() != this) {
        e.DestroyImmediate(gameObject());  // the first scene's manager stays
        // The object is already destroyed here, so nothing below may run on it.
        return;
    }
    e.DontDestroyOnLoad(gameObject());
    Instance = this;
}

void AdsManager::OnEnable() {
    auto* net = Caching();
    if (!net) return;
    // Each slot number must match the one OnDisable uses for the same event. The handlers capture
    // this, so they must not outlast the component.
    subscriptions[0] = net->rewardedVideoCompleted.Subscribe(
        [this](std::string location, int reward) { didCompleteRewardedVideo(location, reward); });
    subscriptions[1] = net->initialized.Subscribe([this](bool success) { DidInitialize(success); });
    subscriptions[2] = net->interstitialDismissed.Subscribe(
        [this](std::string location) { didDismissInterstitial(location); });
    subscriptions[3] = net->rewardedVideoDismissed.Subscribe(
        [this](std::string location) { didDismissRewardedVideo(location); });
}

void AdsManager::OnDisable() {
    auto* net = Caching();
    if (!net) return;
    net->rewardedVideoCompleted.Unsubscribe(subscriptions[0]);
    net->initialized.Unsubscribe(subscriptions[1]);
    net->interstitialDismissed.Unsubscribe(subscriptions[2]);
    net->rewardedVideoDismissed.Unsubscribe(subscriptions[3]);
}

void AdsManager::Start() {
    // Success comes back through OnInitializationComplete, which loads both placements; until then
    // their ready flags stay false and requests fall to the caching network.
    if (MarketUsingPlacementNetwork())
        if (auto* net = Placement()) net->Initialize(placementGameId, placementTestMode, *this);
    // With a delay of 60, the first interstitial can show after 30 seconds and later ones 60
    // seconds after the last.
    timeToShowAdsDelay = delayBetweenAds / 2;  // the first interstitial may come sooner
}

void AdsManager::Update() {
    // Scaled time: the delay stands still while the game is paused.
    if (timeToShowAdsDelay > 0) {
        timeToShowAdsDelay -= engine::Time::deltaTime();
        if (timeToShowAdsDelay < 0) timeToShowAdsDelay = 0;
    }
    // Runs each frame so that a video skipped for good leaves the queue even if no other ad event
    // follows.
    ForgetSkippedVideos(kLateCompletion);
}

// ---------------------------------------------------------------- requests

void AdsManager::ShowAds() {
    // Too early is not a failure, so it returns without logging. When neither network has an ad
    // the delay stays at zero, and the next call can try again at once.
    if (timeToShowAdsDelay > 0) return;
    bool shown = false;
    switch (curAdsId) {
        case Ads::PlacementNetwork:
            // The second network is tried only if the first showed nothing. After a placement show
            // curAdsId is CachingNetwork, so the next call starts there.
            shown = ShowPlacement() || ShowCaching();
            break;
        case Ads::DormantNetwork:
        case Ads::CachingNetwork:
            shown = ShowCaching() || ShowPlacement();
            break;
        default:
            return;
    }
    if (!shown) engine::Debug::Log("Fail");
}

// Ignores the delay, but an interstitial shown here still restarts it and passes the turn on.
// Other numbers do nothing.
void AdsManager::ShowAds(int num) {
    // Bound to buttons: whatever it shows, nobody is owed a reward for it.
    switch (num) {
        case 0:
            ShowPlacement();
            break;
        case 2:
            ShowCaching();
            break;
        case 3:
            // The empty entry stands for this video in the queue. Without it, the video's
            // completion would be matched to another request and pay that one.
            if (ShowPlacementReward()) rewardCallback.push_back({Ads::PlacementNetwork, {}});
            break;
        case 5:
            if (ShowCachingReward()) rewardCallback.push_back({Ads::CachingNetwork, {}});
            break;
        default:
            break;
    }
}

// Rewarded videos neither wait for the interstitial delay nor restart it.
bool AdsManager::ShowAdsReward(RewardCallback callback) {
    Ads servedBy = Ads::PlacementNetwork;
    switch (curAdsV4VCId) {
        case Ads::PlacementNetwork:
            // The serving network is noted here because curAdsV4VCId already names the other one
            // once the show has started.
            if (ShowPlacementReward())
                servedBy = Ads::PlacementNetwork;
            else if (ShowCachingReward())
                servedBy = Ads::CachingNetwork;
            else
                break;
            // Queued only after a show has started, so a failed request leaves nothing to pay. The
            // network tag keeps one network's events from settling the other's videos.
            rewardCallback.push_back({servedBy, std::move(callback)});
            return true;
        case Ads::DormantNetwork:
        case Ads::CachingNetwork:
            if (ShowCachingReward())
                servedBy = Ads::CachingNetwork;
            else if (ShowPlacementReward())
                servedBy = Ads::PlacementNetwork;
            else
                break;
            rewardCallback.push_back({servedBy, std::move(callback)});
            return true;
        default:
            return true;  // no network to try: nothing started, so nothing is owed
    }
    engine::Debug::Log("Fail");
    return false;
}

void AdsManager::Reward() {
    for (OwedReward& owed : rewardCallback)
        if (owed.callback) {
            // The callback is taken out first, but the entry stays: when the video later completes
            // it finds an empty callback and pays nothing twice. The loop must end after Run,
            // because the reward may ask for another video and change the queue.
            RewardCallback pay = std::move(owed.callback);
            owed.callback = {};
            pay.Run();
            return;
        }
}

bool AdsManager::MarketUsingPlacementNetwork() const {
    return market == Market::GooglePlay || market == Market::AppStore;
}

// ---------------------------------------------------------------- one attempt on one network

bool AdsManager::ShowPlacement() {
    // In an Amazon build this is always false, which sends ShowAds on to the caching network.
    if (!MarketUsingPlacementNetwork() || !placementZoneIsReady) return false;
    auto* net = Placement();
    if (!net) return false;
    net->Show(placementDefaultZone, *this);  // the ready flag stays set until the show completes
    curAdsId = Ads::CachingNetwork;
    timeToShowAdsDelay = delayBetweenAds;
    return true;
}

bool AdsManager::ShowCaching() {
    auto* net = Caching();
    if (!net) return false;
    // A miss starts a load and returns false, so the caller can try the other network meanwhile.
    if (!net->HasInterstitial(kLocation)) {
        net->CacheInterstitial(kLocation);  // so the next request can succeed
        return false;
    }
    net->ShowInterstitial(kLocation);
    curAdsId = Ads::PlacementNetwork;
    timeToShowAdsDelay = delayBetweenAds;
    return true;
}

bool AdsManager::ShowDormant() {
    return false;
}

bool AdsManager::ShowPlacementReward() {
    if (!MarketUsingPlacementNetwork() || !placementRewardZoneIsReady) return false;
    auto* net = Placement();
    if (!net) return false;
    net->Show(placementRewardZone, *this);
    curAdsV4VCId = Ads::CachingNetwork;
    return true;
}

bool AdsManager::ShowCachingReward() {
    auto* net = Caching();
    if (!net) return false;
    if (!net->HasRewardedVideo(kLocation)) {
        net->CacheRewardedVideo(kLocation);
        return false;
    }
    // One caching video plays at a time: one dismissed before this can no longer complete.
    ForgetSkippedVideos(0);
    net->ShowRewardedVideo(kLocation);
    curAdsV4VCId = Ads::PlacementNetwork;
    return true;
}

bool AdsManager::ShowDormantReward() {
    return false;
}

// ---------------------------------------------------------------- caching network

void AdsManager::DidInitialize(bool /*success*/) {
    if (auto* net = Caching()) {
        // Fills both caches ahead of the first request, which would otherwise miss.
        net->CacheInterstitial(kLocation);
        net->CacheRewardedVideo(kLocation);
    }
}

void AdsManager::didDismissInterstitial(const std::string& location) {
    if (auto* net = Caching()) net->CacheInterstitial(location);
}

void AdsManager::didDismissRewardedVideo(const std::string& location) {
    // Every caching video ends with its dismissal, watched or not. Once its completion has
    // been heard as well it owes nothing more; until then it waits a moment for a network
    // that reports the completion second.
    if (OwedReward* owed = Oldest(Ads::CachingNetwork, [](const OwedReward& o) { return !o.dismissed; })) {
        // Completed first: the reward has been paid already and only the entry is left to remove.
        if (owed->completed) {
            Forget(owed);
        } else {
            owed->dismissed = true;
            // Starts the wait for a late completion. Dismissed at 10.0, a completion at 10.2 still
            // pays; from 10.5 the next Update drops the entry and a completion finds nothing.
            // Unscaled time keeps this running while the game is paused.
            owed->dismissedAt = engine::Time::unscaledTime();
        }
    }
    if (auto* net = Caching()) net->CacheRewardedVideo(location);
}

void AdsManager::didCompleteRewardedVideo(const std::string& /*location*/, int /*reward*/) {
    OwedReward* owed = Oldest(Ads::CachingNetwork, [](const OwedReward& o) { return !o.completed; });
    if (!owed) return;  // a second completion of one video, or one nobody started
    // Marked rather than removed, so that the dismissal still to come finds this entry and not a
    // later video's.
    owed->completed = true;
    // Taken out before Forget can erase the entry that holds it.
    RewardCallback pay = std::move(owed->callback);
    owed->callback = {};
    if (owed->dismissed) Forget(owed);  // both of its events heard
    pay.Run();                          // may ask for the next video: `owed` is not touched after this
}

// ---------------------------------------------------------------- placement network

void AdsManager::OnInitializationComplete() {
    engine::Debug::Log("Init Success");
    // A placement becomes usable when OnPlacementAdLoaded sets its flag, not when the load is
    // asked for.
    LoadPlacement(placementDefaultZone);
    LoadPlacement(placementRewardZone);
}

void AdsManager::OnInitializationFailed(engine::PlacementInitializationError error,
                                        const std::string& message) {
    engine::Debug::Log(fmt::format("Init Failed: [{0}]: {1}", engine::NameOf(error), message));
}

void AdsManager::OnPlacementAdLoaded(const std::string& placementId) {
    engine::Debug::Log("Load Success: " + placementId);
    if (placementId == placementDefaultZone)
        placementZoneIsReady = true;
    else if (placementId == placementRewardZone)
        placementRewardZoneIsReady = true;
}

void AdsManager::OnPlacementFailedToLoad(const std::string& placementId, engine::PlacementLoadError error,
                                         const std::string& message) {
    engine::Debug::Log(
        fmt::format("Load Failed: [{0}:{1}] {2}", engine::NameOf(error), placementId, message));
}

void AdsManager::OnPlacementShowFailure(const std::string& placementId, engine::PlacementShowError error,
                                        const std::string& message) {
    engine::Debug::Log(fmt::format("OnPlacementAdsShowFailure: [{0}]: {1}", engine::NameOf(error), message));
    // Shows answer in the order they were asked, so the failed one is the oldest not yet started.
    if (placementId == placementRewardZone)
        Forget(Oldest(Ads::PlacementNetwork, [](const OwedReward& o) { return !o.started; }));
}

void AdsManager::OnPlacementShowStart(const std::string& placementId) {
    engine::Debug::Log("OnPlacementAdsShowStart: " + placementId);
    // Marking the start keeps a later failure from removing a video that is already playing.
    if (placementId == placementRewardZone)
        if (OwedReward* owed = Oldest(Ads::PlacementNetwork, [](const OwedReward& o) { return !o.started; }))
            owed->started = true;
}

void AdsManager::OnPlacementShowClick(const std::string& placementId) {
    engine::Debug::Log("OnPlacementAdsShowClick: " + placementId);
}

void AdsManager::OnPlacementShowComplete(const std::string& placementId,
                                         engine::PlacementShowCompletionState completionState) {
    engine::Debug::Log(
        fmt::format("OnPlacementAdsShowComplete: [{0}]: {1}", engine::NameOf(completionState), placementId));
    // Cleared before the reload below, so that a load answering at once is not overwritten.
    if (placementId == placementDefaultZone)
        placementZoneIsReady = false;
    else if (placementId == placementRewardZone)
        placementRewardZoneIsReady = false;

    if (placementId == placementDefaultZone) {
        LoadPlacement(placementDefaultZone);
    } else if (placementId == placementRewardZone) {
        OwedReward* owed = Oldest(Ads::PlacementNetwork, [](const OwedReward& o) { return o.started; });
        // Falls back to the oldest entry when no start was reported for this video.
        if (!owed) owed = Oldest(Ads::PlacementNetwork, [](const OwedReward&) { return true; });
        // Run after the entry is gone and while the ready flag is still false, so a reward that
        // asks for another video is passed to the caching network.
        RewardCallback pay;
        if (owed) {
            pay = std::move(owed->callback);
            Forget(owed);
        }
        // Only a video watched to the end pays; a skipped one pays nothing and owes nothing.
        if (completionState == engine::PlacementShowCompletionState::Completed) pay.Run();
        // Reloads whether the video was watched or skipped.
        LoadPlacement(placementRewardZone);
    }
}

// ---------------------------------------------------------------- helpers

void AdsManager::LoadPlacement(const std::string& placementId) {
    if (auto* net = Placement()) net->Load(placementId, *this);
}

// Videos are added at the back, so the first match is the oldest. The pointer is good only until
// an entry is erased.
AdsManager::OwedReward* AdsManager::Oldest(Ads network, bool (*which)(const OwedReward&)) {
    for (OwedReward& owed : rewardCallback)
        if (owed.network == network && which(owed)) return &owed;
    return nullptr;
}

// Takes out caching videos that were dismissed but never completed. With 0 it takes all of them,
// however recent; with 0.5 those dismissed less than half a second ago stay.
void AdsManager::ForgetSkippedVideos(float olderThan) {
    const float now = engine::Time::unscaledTime();
    std::erase_if(rewardCallback, [now, olderThan](const OwedReward& o) {
        return o.network == Ads::CachingNetwork && o.dismissed && !o.completed &&
               now - o.dismissedAt >= olderThan;
    });
}

// Matches by address, so null removes nothing and callers can pass the result of Oldest unchecked.
void AdsManager::Forget(const OwedReward* owed) {
    for (auto it = rewardCallback.begin(); it != rewardCallback.end(); ++it)
        if (&*it == owed) {
            rewardCallback.erase(it);
            return;
        }
}
