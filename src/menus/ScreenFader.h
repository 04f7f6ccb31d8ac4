// The splash: a full-screen image fades in, stays until showLogoDelay has passed, fades out,
// and then the next scene is loaded (the loading panel shows while it builds).
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
}

class ScreenFader : public engine::Behaviour {
public:
    // Authored with the scene.
    float fadeSpeed = 1.5f;     // the fade's factor on the clock
    float showLogoDelay = 5;    // seconds after creation at which the fade-out starts
    std::string nextLevelName;  // loaded after the fade-out; empty: the splash stays
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Color32 colorWhite{255, 255, 255, 0};    // the transparent end of the fade
    engine::Color32 colorBlack{255, 255, 255, 255};  // the opaque end

    // ---- run time ----
    engine::Ref<engine::Image> image;  // the image on the fader's own object
    bool up = true;                    // fading in; false once fading out

    void ShowLogo();

    void Awake() override;
    void Update() override;
    const engine::NameTable* Names() const override;
    void DumpState(DumpFields& out) const override;

private:
    bool loading = false;  // the next scene has been asked for
};
