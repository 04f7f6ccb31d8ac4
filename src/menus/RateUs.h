// After `delay` seconds of play, asks once in the scene whether the player would rate the
// game. A yes is remembered ("RateUsUse") and nobody asks again; closing asks again in a
// later scene. Every step is reported to analytics.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class RateUs : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<engine::GameObject> dialogRateUs;
    float delay = 0;  // seconds of play before the dialog; 0 or less: never

    // ---- run time ----
    bool ready = false;  // the delay has run out (and the dialog was shown)

    void ShowDialog();
    void OnBtnRateYes();
    void OnBtnRateClose();

    void Start() override;
    void Update() override;
    const engine::NameTable* Names() const override;
    void DumpState(DumpFields& out) const override;
};
