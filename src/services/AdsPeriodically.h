// Settings of periodic interstitials, authored with some scenes. Nothing acts on them: the
// interstitials come only when a caller asks at a natural break.
#pragma once

#include "platform/engine/Behaviour.h"

class AdsPeriodically : public engine::Behaviour {
public:
    // Authored with the scene.
    bool showImmediate = false;  // whether the first interstitial would come at once
    float timeToShowAds = 0;     // seconds between two interstitials

    // ---- run time ----
    float initTimeToShowAds = 0;  // seconds left to the next interstitial
};
