#include "hunt/CoverDisplays.h"

#include "platform/engine/Engine.h"

void CoverDisplays::OnEnable() {
    hidden.clear();
    // Over a stopped game (paused, or over) it covers the displays; shown while the hunt runs
    // (the tutorial's closing table) it is only information and he still needs his buttons.
    if (engine::Time::timeScale() >= 0.01f) return;
    for (auto& d : displays)
        if (d && d->activeSelf()) {
            d->SetActive(false);
            hidden.push_back(d);
        }
}

void CoverDisplays::OnDisable() {
    for (auto& d : hidden)
        if (d) d->SetActive(true);
    hidden.clear();
}
