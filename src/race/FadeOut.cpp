/*
 * Play resets the age and Update derives the text's alpha from it each frame.
 */
#include "race/FadeOut.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/WorldText.h"

void FadeOut::Play() {
    age = 0;
    if (auto* text = GetComponent<engine::WorldText>()) text->color.a = 1;
}

void FadeOut::Update() {
    if (age < 0) return;
    age += engine::Time::deltaTime();
    auto* text = GetComponent<engine::WorldText>();
    if (!text) return;
    // With the defaults, age 1.6 gives 1 - 0.4 / 0.8 = 0.5. Before `hold` the formula exceeds 1
    // and is clamped; a fade of 0 or less cuts off at once.
    text->color.a = fade > 0 ? std::clamp(1 - (age - hold) / fade, 0.0f, 1.0f) : (age < hold ? 1.0f : 0.0f);
}
