#include "hunt/CoverDisplays.h"

void CoverDisplays::OnEnable() {
    hidden.clear();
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
