/*
 * Simulates an ad network whose calls return at once and answer through listeners. Initialize,
 * Load and Show post their answers to the queue, and Run delivers them after advancing the
 * presenter. A placement moves from loaded to showing, and Finish turns the presenter's result
 * into the completion answer. State is changed before the listener is told, so a listener can make
 * the next call from inside its callback.
 */
#include "platform/packages/ads/PlacementNetwork.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/packages/ads/HeadlessAdPresenter.h"

namespace engine {

// From here on there is a presenter at all times, since SetPresenter swaps null for a headless
// one.
PlacementNetwork::PlacementNetwork() : presenter(std::make_unique<HeadlessAdPresenter>()) {}

PlacementNetwork::~PlacementNetwork() = default;

void PlacementNetwork::Initialize(std::string gameId, bool test,
                                  ListenerRef<PlacementInitListener> listener) {
    // Recorded at once, even when the initialisation later fails.
    testMode = test;
    if (gameId.empty()) {
        queue.Post(settings.initTime, [listener] {
            if (auto* l = listener.get())
                l->OnInitializationFailed(PlacementInitializationError::InvalidArgument,
                                          "the app id is empty");
        });
        return;
    }
    // The outcome is fixed at the call, so changing the setting while the answer is pending has no
    // effect; Load, in contrast, reads its failure settings when the answer is due.
    const bool fails = settings.initFails;
    queue.Post(settings.initTime, [this, listener, fails] {
        if (fails) {
            if (auto* l = listener.get())
                l->OnInitializationFailed(PlacementInitializationError::InternalError,
                                          "the network did not answer the start-up request");
            return;
        }
        // Set before the callback so that the listener can call Load from it. A later failed
        // Initialize does not clear it.
        initialized = true;
        if (auto* l = listener.get()) l->OnInitializationComplete();
    });
}

void PlacementNetwork::Load(std::string placementId, ListenerRef<PlacementLoadListener> listener) {
    // Capturing by reference is fine because this helper runs only during the call; the lambda it
    // posts keeps copies.
    auto fail = [this, &placementId, &listener](PlacementLoadError error, std::string message, float delay) {
        queue.Post(delay, [listener, placementId, error, message] {
            if (auto* l = listener.get()) l->OnPlacementFailedToLoad(placementId, error, message);
        });
    };
    if (!initialized) return fail(PlacementLoadError::NotInitialized, "the network is not initialised", 0);
    if (placementId.empty()) return fail(PlacementLoadError::InvalidArgument, "the placement id is empty", 0);
    queue.Post(settings.loadTime, [this, listener, placementId] {
        // Checked ahead of the fill draw, so a forced failure does not advance the random
        // sequence.
        if (settings.loadFails) {
            if (auto* l = listener.get())
                l->OnPlacementFailedToLoad(placementId, PlacementLoadError::InternalError,
                                           "the ad server failed");
            return;
        }
        if (!DrawFill()) {
            if (auto* l = listener.get())
                l->OnPlacementFailedToLoad(placementId, PlacementLoadError::NoFill,
                                           "no ad to show for " + placementId);
            return;
        }
        // The placement counts as loaded even if its listener is gone by now; inserting it a
        // second time changes nothing.
        loaded.insert(placementId);
        if (auto* l = listener.get()) l->OnPlacementAdLoaded(placementId);
    });
}

void PlacementNetwork::Show(std::string placementId, ListenerRef<PlacementShowListener> listener) {
    auto fail = [this, &placementId, &listener](PlacementShowError error, std::string message) {
        queue.Post(0, [listener, placementId, error, message] {
            if (auto* l = listener.get()) l->OnPlacementShowFailure(placementId, error, message);
        });
    };
    // The first check that fails decides the answer. All of them come before the erase below, so a
    // refused show leaves a loaded placement loaded.
    if (!initialized) return fail(PlacementShowError::NotInitialized, "the network is not initialised");
    if (showing.active) return fail(PlacementShowError::AlreadyShowing, "another ad is on screen");
    if (!loaded.contains(placementId))
        return fail(PlacementShowError::NotReady, placementId + " is not loaded");
    if (settings.showFails)
        return fail(PlacementShowError::VideoPlayerError, "the video could not be played");

    loaded.erase(placementId);
    showing = {true, showing.serial + 1, placementId, listener};
    // Start and click are posted before the presenter opens, which puts them ahead of the
    // completion in the queue.
    queue.Post(0, [listener, placementId] {
        if (auto* l = listener.get()) l->OnPlacementShowStart(placementId);
    });
    if (settings.playerClicks)
        queue.Post(0, [listener, placementId] {
            if (auto* l = listener.get()) l->OnPlacementShowClick(placementId);
        });
    AdPresentation ad;
    ad.network = "placement";
    ad.placement = placementId;
    // Only tells the presenter how to present the ad; the completion state does not depend on it.
    ad.rewarded = settings.rewardedPlacements.contains(placementId);
    ad.testAd = testMode;
    ad.length = settings.videoLength;
    ad.scriptedClose = settings.playerClosesAfter;
    const uint64_t serial = showing.serial;
    presenter->Open(ad, [this, serial](AdEnd how) { Finish(serial, how); });
}

void PlacementNetwork::Finish(uint64_t serial, AdEnd how) {
    // Accepts one answer per show: an answer that comes twice, or from a show already ended by a
    // presenter change, is dropped.
    if (!showing.active || showing.serial != serial) return;
    showing.active = false;
    // With a 15 second video, a close at second 5 gives Skipped and running to the end gives
    // Completed; a replaced presenter gives Unknown.
    const auto state = how == AdEnd::Watched  ? PlacementShowCompletionState::Completed
                       : how == AdEnd::Closed ? PlacementShowCompletionState::Skipped
                                              : PlacementShowCompletionState::Unknown;
    // Copies the listener and id, because a new Show may overwrite showing before this item is
    // delivered.
    queue.Post(0, [listener = showing.listener, placementId = showing.placementId, state] {
        if (auto* l = listener.get()) l->OnPlacementShowComplete(placementId, state);
    });
}

void PlacementNetwork::SetPresenter(std::unique_ptr<AdPresenter> next) {
    // Ends the current show while its presenter still exists; the assignment below destroys that
    // presenter, and its answer might then never come.
    if (showing.active) Finish(showing.serial, AdEnd::Interrupted);
    presenter = next ? std::move(next) : std::make_unique<HeadlessAdPresenter>();
}

void PlacementNetwork::Run(float /*dt*/) {
    // Comes before the delivery so that a video ending in this frame is reported without waiting
    // for the next. With no engine running, ads do not advance.
    if (const Engine* e = Engine::CurrentOrNull()) presenter->Tick(e->time().unscaledDeltaTime);
    queue.Deliver();
}

bool PlacementNetwork::DrawFill() {
    // The seed takes effect at the first draw with a rate strictly between 0 and 1; changing it
    // afterwards does nothing.
    return fill.Draw(settings.fillRate, settings.seed);
}

}  // namespace engine
