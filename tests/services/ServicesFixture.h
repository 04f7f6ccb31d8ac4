// A fresh engine with both simulated ad networks and the game-services client, answering
// quickly: start 0.1 s, loads 0.2 s, videos 1 s, reports 0.1 s. Ready() waits until both
// networks hold an interstitial and a rewarded video.
#pragma once

#include <functional>
#include <memory>

#include "platform/packages/ads/CachingNetwork.h"
#include "platform/packages/ads/HeadlessAdPresenter.h"
#include "platform/packages/ads/PlacementNetwork.h"
#include "platform/packages/social/GameServices.h"
#include "services/AdsManager.h"
#include "support/EngineFixture.h"

namespace services_test {

class ServicesTest : public testing_support::EngineTest {
protected:
    ServicesTest() {
        placement = &engine().AddService(std::make_unique<engine::PlacementNetwork>());
        caching = &engine().AddService(std::make_unique<engine::CachingNetwork>());
        games = &engine().AddService(std::make_unique<engine::GameServices>(dataDir()));
        placement->settings.initTime = 0.1f;
        placement->settings.loadTime = 0.2f;
        placement->settings.videoLength = 1;
        caching->settings.startTime = 0.1f;
        caching->settings.cacheTime = 0.2f;
        caching->settings.videoLength = 1;
        games->settings.signInTime = 0.1f;
        games->settings.answerTime = 0.1f;
    }

    // A manager of the active scene, authored by `author` before it wakes.
    AdsManager& MakeManager(const std::function<void(AdsManager&)>& author = {}) {
        AdsManager* made = nullptr;
        engine().Build([&] {
            made = &Create("AdsManager").AddComponent<AdsManager>();
            made->placementGameId = "1234567";
            if (author) author(*made);
        });
        return *made;
    }
    void Ready() { StepSeconds(0.6f); }
    void RunVideoOut() { StepSeconds(1.1f); }

    // Which network has an ad on screen: 'p', 'c', or '-' for none (both would be a fault).
    char OnScreen() const {
        const bool p = placement->IsShowing(), c = caching->IsShowing();
        return p && c ? '!' : p ? 'p' : c ? 'c' : '-';
    }

    engine::PlacementNetwork* placement = nullptr;
    engine::CachingNetwork* caching = nullptr;
    engine::GameServices* games = nullptr;
};

// The object that asked for a reward; its scene may go before the video ends.
class Requester : public engine::Behaviour {
public:
    int paid = 0;
    void OnReward() { ++paid; }
};

}  // namespace services_test
