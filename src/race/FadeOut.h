// The announcer's "fadeOut" for a world text without an animation controller: shown at full
// strength for `hold` seconds, then faded to nothing over `fade` seconds.
#pragma once

#include "platform/engine/Behaviour.h"

class FadeOut : public engine::Behaviour {
public:
    // Authored with the text.
    float hold = 1.2f;  // seconds at full strength
    float fade = 0.8f;  // seconds to nothing

    void Play();

    void Update() override;

private:
    // ---- run time ----
    float age = -1;  // seconds since Play; below 0: not playing
};
