// The simulated ad network that caches one interstitial and one rewarded video per named
// location. It starts by itself from its settings and tells the game what happens through
// events raised at the start of a later frame on the main thread: started, interstitial
// dismissed, rewarded video dismissed, rewarded video completed (with the reward amount,
// raised before that video's dismissal).
#pragma once

#include "platform/packages/ads/FillDraw.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "platform/engine/Service.h"
#include "platform/packages/ads/AdPresenter.h"
#include "platform/packages/ads/NetworkEvent.h"
#include "platform/packages/ads/NotificationQueue.h"

namespace engine {

class CachingNetwork : public Service {
public:
    static constexpr const char* kDefaultLocation = "Default";

    struct Settings {
        float startTime = 0.5f;        // unscaled seconds from the first frame to the start event
        bool startFails = false;       // the start event says false and nothing is ever cached
        float cacheTime = 1.0f;        // unscaled seconds from a cache request to the ad being there
        float fillRate = 1.0f;         // chance (0..1) that a cache request finds an ad; a miss stays empty
        float videoLength = 15.0f;     // seconds a shown ad plays
        float playerClosesAfter = -1;  // headless: second at which the player closes an ad; negative: never
        int rewardAmount = 1;          // reported with a completed rewarded video
        uint32_t seed = 1;             // of the fill draws
    };
    Settings settings;

    NetworkEvent<bool> initialized;
    NetworkEvent<std::string> interstitialDismissed;
    NetworkEvent<std::string> rewardedVideoDismissed;
    NetworkEvent<std::string, int> rewardedVideoCompleted;

    CachingNetwork();
    ~CachingNetwork() override;

    // A request made before the network has started is served once it has.
    bool HasInterstitial(std::string_view location) const;
    void CacheInterstitial(std::string_view location);
    void ShowInterstitial(std::string_view location);  // nothing cached there: a warning, nothing else
    bool HasRewardedVideo(std::string_view location) const;
    void CacheRewardedVideo(std::string_view location);
    void ShowRewardedVideo(std::string_view location);

    bool IsStarted() const { return started; }
    bool IsShowing() const { return showing.active; }

    // The overlay the UI layer provides; null puts back the headless one. An ad on screen
    // when the presenter changes ends as closed.
    void SetPresenter(std::unique_ptr<AdPresenter> presenter);
    AdPresenter& Presenter() { return *presenter; }

    ServicePhase Phase() const override { return ServicePhase::Ui; }
    void Run(float dt) override;

private:
    enum class Kind { Interstitial, Rewarded };
    struct Slot {
        bool cached = false;
        bool loading = false;  // a request is under way, or waits for the start
    };
    struct Location {
        Slot interstitial, rewarded;
    };

    void Cache(std::string_view location, Kind kind);
    void BeginLoad(const std::string& location, Kind kind);
    void Show(std::string_view location, Kind kind);
    void Finish(uint64_t serial, AdEnd how);
    Slot& SlotOf(const std::string& location, Kind kind);
    const Slot* FindSlot(std::string_view location, Kind kind) const;
    bool DrawFill();

    // ---- run time ----
    NotificationQueue queue;
    std::unique_ptr<AdPresenter> presenter;
    std::map<std::string, Location, std::less<>> locations;
    bool startScheduled = false;
    bool started = false;
    bool failed = false;  // the start went wrong: nothing will ever load
    struct Showing {
        bool active = false;
        uint64_t serial = 0;
        std::string location;
        Kind kind = Kind::Interstitial;
    } showing;
    FillDraw fill;
};

}  // namespace engine
