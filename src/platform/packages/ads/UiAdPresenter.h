// The ad player of a windowed run: a full-screen overlay with the network's name, the
// video's countdown and a close button. The video runs on unscaled time, so it plays on
// while the game is paused; closing it early ends it as Closed (a rewarded video warns that
// this forfeits the reward), running out ends it as Watched.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/packages/ads/AdPresenter.h"

namespace engine {

class GameObject;
class Text;

class UiAdPresenter : public AdPresenter {
public:
    ~UiAdPresenter() override;

    void Open(const AdPresentation& ad, Finished finished) override;
    void Tick(float unscaledDt) override;
    bool IsOpen() const override { return showing.has_value(); }

    float Remaining() const;  // seconds of video left; 0 when none is open
    GameObject* Overlay() const { return overlay.get(); }

private:
    void End(AdEnd how);
    void Build(const AdPresentation& ad);
    std::string CountdownText() const;

    // ---- run time ----
    std::optional<AdPresentation> showing;
    Finished finished;
    double elapsed = 0;  // unscaled seconds since Open
    Ref<GameObject> overlay;
    Ref<Text> countdown;
    bool closeAsked = false;  // the close button was tapped; the ad ends at the next tick
};

}  // namespace engine
