#include "platform/system/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

DateTime Clock::SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second (tm_sec 60) shows as the last second of its minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, second)
        .value_or(DateTime{});
}

DateTime Clock::Now() const {
    // Frame steps are fractions of a second; they add up here and show once whole.
    const double whole = std::clamp(std::floor(advanced), -1e12, 1e12);  // the calendar is narrower anyway
    return (fixed ? base : SystemNow()).AddSeconds(static_cast<int64_t>(whole));
}

void Clock::Set(DateTime time) {
    fixed = true;
    base = time;
    advanced = 0;
}

void Clock::Advance(double seconds) {
    if (std::isfinite(seconds)) advanced += seconds;
}

void Clock::FollowSystem() {
    fixed = false;
    advanced = 0;
}

}  // namespace engine
