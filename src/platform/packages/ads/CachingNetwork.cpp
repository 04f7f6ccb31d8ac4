/*
 * Simulates caching and showing ads with one slot per location and kind. A cache request marks its
 * slot as loading and a delayed queue item later fills it or leaves it empty; showing empties the
 * slot and hands the ad to the presenter, whose answer comes back through Finish and is posted as
 * events. Run drives all of it: it schedules the start once, advances the presenter and delivers
 * what is due, so without Run nothing loads and no event is raised.
 */
#include "platform/packages/ads/CachingNetwork.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/packages/ads/HeadlessAdPresenter.h"

namespace engine {

// The presenter is set from the start and SetPresenter never leaves it null, so Run and
// Presenter() use it without a check.
CachingNetwork::CachingNetwork() : presenter(std::make_unique<HeadlessAdPresenter>()) {}

CachingNetwork::~CachingNetwork() = default;

bool CachingNetwork::HasInterstitial(std::string_view location) const {
    // The lookup goes through FindSlot, so asking about an unknown location does not add it to the
    // map.
    const Slot* s = FindSlot(location, Kind::Interstitial);
    return s && s->cached;
}

bool CachingNetwork::HasRewardedVideo(std::string_view location) const {
    const Slot* s = FindSlot(location, Kind::Rewarded);
    return s && s->cached;
}

void CachingNetwork::CacheInterstitial(std::string_view location) {
    Cache(location, Kind::Interstitial);
}

void CachingNetwork::CacheRewardedVideo(std::string_view location) {
    Cache(location, Kind::Rewarded);
}

void CachingNetwork::ShowInterstitial(std::string_view location) {
    Show(location, Kind::Interstitial);
}

void CachingNetwork::ShowRewardedVideo(std::string_view location) {
    Show(location, Kind::Rewarded);
}

void CachingNetwork::Cache(std::string_view location, Kind kind) {
    if (failed) return;
    const std::string where(location);
    Slot& slot = SlotOf(where, kind);
    // A repeated request is dropped, so a slot has at most one load under way and one fill draw
    // per load.
    if (slot.cached || slot.loading) return;
    slot.loading = true;
    if (started) BeginLoad(where, kind);  // otherwise the start begins it
}

void CachingNetwork::BeginLoad(const std::string& location, Kind kind) {
    // The lambda holds its own copy of the location, because the caller's string may be gone when
    // the load falls due.
    queue.Post(settings.cacheTime, [this, location, kind] {
        Slot& slot = SlotOf(location, kind);
        slot.loading = false;
        // The fill settings are read now, not at the request. A miss raises no event and leaves
        // the slot free for a new request.
        slot.cached = DrawFill();
    });
}

void CachingNetwork::Show(std::string_view location, Kind kind) {
    const char* what = kind == Kind::Interstitial ? "interstitial" : "rewarded video";
    if (showing.active) {
        Debug::LogWarning(
            fmt::format("caching network: cannot show a {} at {}: another ad is on screen", what, location));
        return;
    }
    const std::string where(location);
    Slot& slot = SlotOf(where, kind);
    if (!slot.cached) {
        Debug::LogWarning(fmt::format("caching network: no {} cached at {}", what, location));
        return;
    }
    // The ad is used up before it opens, so the same location can be cached again while it plays.
    slot.cached = false;
    showing = {true, showing.serial + 1, where, kind};
    AdPresentation ad;
    ad.network = "caching";
    ad.placement = where;
    ad.rewarded = kind == Kind::Rewarded;
    ad.length = settings.videoLength;
    ad.scriptedClose = settings.playerClosesAfter;
    // The callback carries this show's serial, so Finish can tell it from a later show's.
    const uint64_t serial = showing.serial;
    presenter->Open(ad, [this, serial](AdEnd how) { Finish(serial, how); });
}

void CachingNetwork::Finish(uint64_t serial, AdEnd how) {
    // If show 3 was ended by a presenter change and show 4 is up, a late answer for 3 is ignored
    // here.
    if (!showing.active || showing.serial != serial) return;
    showing.active = false;
    std::string where = showing.location;
    if (showing.kind == Kind::Interstitial) {
        queue.Post(0, [this, where] { interstitialDismissed.Raise(where); });
        return;
    }
    if (how == AdEnd::Watched) {
        const int amount = settings.rewardAmount;
        // Posted ahead of the dismissal, and the queue keeps posting order among equal due times,
        // so the reward is heard first. Closed and interrupted videos get the dismissal only.
        queue.Post(0, [this, where, amount] { rewardedVideoCompleted.Raise(where, amount); });
    }
    queue.Post(0, [this, where] { rewardedVideoDismissed.Raise(where); });
}

void CachingNetwork::SetPresenter(std::unique_ptr<AdPresenter> next) {
    // The running show must be finished before the old presenter is destroyed; otherwise its
    // answer could be lost and showing.active would block later shows.
    if (showing.active) Finish(showing.serial, AdEnd::Interrupted);
    presenter = next ? std::move(next) : std::make_unique<HeadlessAdPresenter>();
}

void CachingNetwork::Run(float /*dt*/) {
    if (!startScheduled) {
        startScheduled = true;
        queue.Post(settings.startTime, [this] {
            if (settings.startFails) {
                failed = true;
                for (auto& [name, loc] : locations)
                    loc.interstitial.loading = loc.rewarded.loading = false;
                Debug::LogWarning("caching network: the start failed; no ads this run");
                initialized.Raise(false);
                return;
            }
            started = true;
            // Runs before the event is raised: a handler that caches an ad begins its own load,
            // which this loop would otherwise begin a second time. With the default settings, an
            // early request is served after about 0.5 + 1.0 seconds.
            for (auto& [name, loc] : locations) {  // the requests made before the start
                if (loc.interstitial.loading) BeginLoad(name, Kind::Interstitial);
                if (loc.rewarded.loading) BeginLoad(name, Kind::Rewarded);
            }
            initialized.Raise(true);
        });
    }
    // Ticking before delivery lets an ad that ends in this frame be reported in this same call.
    if (const Engine* e = Engine::CurrentOrNull()) presenter->Tick(e->time().unscaledDeltaTime);
    queue.Deliver();
}

CachingNetwork::Slot& CachingNetwork::SlotOf(const std::string& location, Kind kind) {
    // Adds the location with two empty slots on first use; map references stay valid when other
    // locations are added.
    Location& loc = locations[location];
    return kind == Kind::Interstitial ? loc.interstitial : loc.rewarded;
}

const CachingNetwork::Slot* CachingNetwork::FindSlot(std::string_view location, Kind kind) const {
    auto it = locations.find(location);
    if (it == locations.end()) return nullptr;
    return kind == Kind::Interstitial ? &it->second.interstitial : &it->second.rewarded;
}

bool CachingNetwork::DrawFill() {
    return fill.Draw(settings.fillRate, settings.seed);
}

}  // namespace engine
