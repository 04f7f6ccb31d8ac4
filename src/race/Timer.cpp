/*
 * Works the time left out afresh from the level clock on each call, so no countdown adds up
 * between frames.
 */
#include "race/Timer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

void Timer::StartTimer() {
    startTime = engine::Time::timeSinceLevelLoad();
}

float Timer::GetTime() const {
    return timeToWin - (engine::Time::timeSinceLevelLoad() - startTime);
}

void Timer::SaveTime() {
    timeLeft = GetTime();
}

void Timer::Update() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    // Rounds up, so 59.2 seconds left reads 1:00; past the limit GetTime goes negative and this
    // holds at 0:00.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, GetTime())));
    text->text = fmt::format("{}:{:02}", left / 60, left % 60);
}
