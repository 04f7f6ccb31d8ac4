// The claw strike on the screen: a red flash on its own image, then the first scratch, a
// blink, the second scratch under the flash. The scratches stay until the overlay is put
// away; each showing of the overlay plays the flash again.
#pragma once

#include <array>

#include "platform/engine/Engine.h"

namespace engine {
class Image;
}

class LionClaw : public engine::Behaviour {
public:
    static constexpr float kStepTime = 0.5f;  // seconds between two steps of the strike

    // Authored with the overlay.
    std::array<engine::Ref<engine::GameObject>, 2> image;  // the first and the second scratch

    void OnEnable() override;
    const engine::NameTable* Names() const override;

    // ---- run time ----
    engine::Ref<engine::Image> redFlash;  // the overlay's own image

private:
    engine::Routine ChangeImage();
    void Flash(bool on);
};
