// Where a network client shows an ad: windowed, a full-screen overlay with the video's
// countdown and a close button (the UI layer's); headless, a clock that runs the video out.
// A client opens one ad at a time and hears once how it ended.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct AdPresentation {
    std::string network;    // which client shows it, for the overlay's corner
    std::string placement;  // placement id or location
    bool rewarded = false;  // closing a rewarded video early forfeits its reward
    bool testAd = false;    // marked as a test ad
    float length = 15;      // seconds of video
    float scriptedClose =
        -1;  // headless: the second at which the simulated player closes it; negative: never
};

enum class AdEnd {
    Watched,      // the video ran to its end
    Closed,       // the player closed it before the end
    Interrupted,  // it went away for another reason (the presenter was replaced)
};

class AdPresenter {
public:
    using Finished = std::function<void(AdEnd)>;

    virtual ~AdPresenter() = default;
    // Puts the ad up. `finished` is called exactly once, when it goes away (not from Open).
    virtual void Open(const AdPresentation& ad, Finished finished) = 0;
    // Every frame start with the frame's unscaled seconds: videos play on while the game pauses.
    virtual void Tick(float unscaledDt) = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace engine
