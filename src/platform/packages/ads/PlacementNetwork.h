// The simulated ad network addressed by placement ids: initialise once with the app id,
// load a placement, show it. Every answer goes to the listener handed to that call, at the
// start of a later frame on the main thread. Answer times, fill rate, failures, the video's
// length and what the simulated player does are settings, so every path can be scripted.
#pragma once

#include "platform/packages/ads/FillDraw.h"

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Service.h"
#include "platform/packages/ads/AdPresenter.h"
#include "platform/packages/ads/ListenerRef.h"
#include "platform/packages/ads/NotificationQueue.h"
#include "platform/packages/ads/PlacementTypes.h"

namespace engine {

class PlacementNetwork : public Service {
public:
    struct Settings {
        float initTime = 0.5f;         // unscaled seconds from Initialize to its answer
        bool initFails = false;        // initialisation answers InternalError
        float loadTime = 1.0f;         // unscaled seconds from Load to its answer
        float fillRate = 1.0f;         // chance (0..1) that a load finds an ad; a miss answers NoFill
        bool loadFails = false;        // every load answers InternalError
        bool showFails = false;        // every show of a loaded ad answers VideoPlayerError
        float videoLength = 15.0f;     // seconds a shown video plays
        float playerClosesAfter = -1;  // headless: second at which the player closes a video; negative: never
        bool playerClicks = false;     // the player taps each ad as it starts
        uint32_t seed = 1;             // of the fill draws
        // Placements set up on the network as rewarded videos: their overlay warns that closing
        // early forfeits the reward.
        std::set<std::string, std::less<>> rewardedPlacements = {"rewardedVideo"};
    };
    Settings settings;

    PlacementNetwork();
    ~PlacementNetwork() override;

    // An empty app id answers InvalidArgument. A second call answers again.
    void Initialize(std::string gameId, bool testMode, ListenerRef<PlacementInitListener> listener);
    // Needs a finished initialisation. Loading a loaded placement answers loaded again.
    void Load(std::string placementId, ListenerRef<PlacementLoadListener> listener);
    // Shows a loaded placement, which is then no longer loaded: start, perhaps a click, then
    // complete with how it ended. One ad at a time.
    void Show(std::string placementId, ListenerRef<PlacementShowListener> listener);

    bool IsInitialized() const { return initialized; }
    bool IsLoaded(std::string_view placementId) const { return loaded.contains(placementId); }
    bool IsShowing() const { return showing.active; }
    bool TestMode() const { return testMode; }

    // The overlay the UI layer provides; null puts back the headless one. An ad on screen
    // when the presenter changes ends as Unknown.
    void SetPresenter(std::unique_ptr<AdPresenter> presenter);
    AdPresenter& Presenter() { return *presenter; }

    ServicePhase Phase() const override { return ServicePhase::Ui; }
    void Run(float dt) override;

private:
    void Finish(uint64_t serial, AdEnd how);
    bool DrawFill();

    // ---- run time ----
    NotificationQueue queue;
    std::unique_ptr<AdPresenter> presenter;
    std::set<std::string, std::less<>> loaded;
    bool initialized = false;
    bool testMode = false;
    struct Showing {
        bool active = false;
        uint64_t serial = 0;  // tells a late answer of a replaced presenter from the current one
        std::string placementId;
        ListenerRef<PlacementShowListener> listener;
    } showing;
    FillDraw fill;
};

}  // namespace engine
