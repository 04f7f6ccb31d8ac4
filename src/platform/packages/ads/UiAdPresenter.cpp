#include "platform/packages/ads/UiAdPresenter.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayWidgets.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // sums of float frame steps fall a hair short
}

UiAdPresenter::~UiAdPresenter() {
    // The client has already heard of an ad cut short by a change of presenter. Hidden at
    // once, so no touch reaches its button before the destroy lands.
    if (GameObject* o = overlay.get()) {
        o->SetActive(false);
        Engine::Current().Destroy(*o);
    }
}

float UiAdPresenter::Remaining() const {
    if (!showing) return 0;
    return static_cast<float>(std::max(0.0, showing->length - elapsed));
}

std::string UiAdPresenter::CountdownText() const {
    int seconds = static_cast<int>(std::ceil(Remaining() - kTimeEpsilon));
    return "Ad ends in " + std::to_string(std::max(seconds, 0)) + " s";
}

void UiAdPresenter::Open(const AdPresentation& ad, Finished done) {
    if (showing) End(AdEnd::Interrupted);  // one at a time; a stray second one wins
    showing = ad;
    finished = std::move(done);
    elapsed = 0;
    closeAsked = false;
    Build(ad);
}

void UiAdPresenter::Build(const AdPresentation& ad) {
    using namespace OverlayWidgets;
    GameObject& root = Canvas("AdOverlay", {0.02f, 0.02f, 0.03f, 0.96f});
    overlay = &root;
    Label(root, "Network", ad.network + (ad.testAd ? "  (test ad)" : ""), {0, 1}, {24, -20}, {600, 40}, 24,
          TextAnchor::MiddleLeft);
    Label(root, "Video", ad.rewarded ? "Rewarded video" : "Advertisement", {0.5f, 0.5f}, {0, 0}, {800, 80},
          48);
    countdown = &Label(root, "Countdown", CountdownText(), {0.5f, 0}, {0, 60}, {600, 40}, 28);
    if (ad.rewarded)
        Label(root, "Warning", "Closing now forfeits the reward", {0.5f, 0}, {0, 110}, {800, 36}, 22);
    Button& close = CloseButton(root, "CloseAdBtn", "X", {1, 1}, {-20, -20}, {64, 64});
    // The tap lands in the input step; the ad ends at the next tick, on the client's own schedule.
    close.onClick.AddListener([this] { closeAsked = true; });
}

void UiAdPresenter::Tick(float unscaledDt) {
    if (!showing) return;
    elapsed += unscaledDt;
    const AdPresentation& ad = *showing;
    if (closeAsked || !overlay) {
        End(AdEnd::Closed);  // tapped shut, or the overlay was taken down under us
    } else if (ad.scriptedClose >= 0 && ad.scriptedClose < ad.length &&
               elapsed + kTimeEpsilon >= ad.scriptedClose) {
        End(AdEnd::Closed);
    } else if (elapsed + kTimeEpsilon >= ad.length) {
        End(AdEnd::Watched);
    } else if (Text* t = countdown.get()) {
        t->text = CountdownText();
    }
}

void UiAdPresenter::End(AdEnd how) {
    showing.reset();
    if (GameObject* o = overlay.get()) Engine::Current().Destroy(*o);
    overlay.reset();
    countdown.reset();
    Finished done = std::move(finished);
    finished = nullptr;
    if (done) done(how);
}

}  // namespace engine
