// The presenter of a run without a screen: the video's time passes on the unscaled game
// clock, and the simulated player closes it at the ad's scripted second, if it has one.
#pragma once

#include <optional>

#include "platform/packages/ads/AdPresenter.h"

namespace engine {

class HeadlessAdPresenter : public AdPresenter {
public:
    void Open(const AdPresentation& ad, Finished finished) override;
    void Tick(float unscaledDt) override;
    bool IsOpen() const override { return showing.has_value(); }

    // The ad on screen, if any, and how long it has played.
    const std::optional<AdPresentation>& Showing() const { return showing; }
    double Elapsed() const { return elapsed; }

private:
    void End(AdEnd how);

    // ---- run time ----
    std::optional<AdPresentation> showing;
    Finished finished;
    double elapsed = 0;  // unscaled seconds since Open
};

}  // namespace engine
