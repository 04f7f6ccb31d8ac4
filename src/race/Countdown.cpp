/*
 * OnEnable refills the time, so switching the object on again restarts the count. Update runs it
 * down and, once, schedules DisableText by name.
 */
#include "race/Countdown.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

void Countdown::OnEnable() {
    remaining = static_cast<float>(count);
    goShown = false;
}

void Countdown::Update() {
    if (goShown) return;
    remaining -= engine::Time::deltaTime();
    auto* text = GetComponent<engine::Text>();
    if (remaining > 0) {
        // Rounded up: with 3.2 s left it shows 4, with 3.0 it shows 3, and 0 never appears.
        if (text) text->text = std::to_string(static_cast<int>(std::ceil(remaining)));
        return;
    }
    // Makes later frames return early, so DisableText is scheduled once per showing.
    goShown = true;
    if (text) text->text = GoText;
    Invoke("DisableText", disableTextTime);
}

void Countdown::DisableText() {
    gameObject().SetActive(false);
}

const engine::NameTable* Countdown::Names() const {
    static const auto table =
        engine::NameTable::Of<Countdown>([](auto& t) { t.Message("DisableText", &Countdown::DisableText); });
    return &table;
}
