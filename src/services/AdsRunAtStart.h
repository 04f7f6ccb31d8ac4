// Asks for one interstitial when its scene starts (subject to the manager's delay).
#pragma once

#include "platform/engine/Behaviour.h"

class AdsRunAtStart : public engine::Behaviour {
public:
    void Start() override;
};
