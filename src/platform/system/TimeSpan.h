// The difference of two local date-times, in whole seconds, with the parts a countdown
// shows. Parts of a negative span are negative (or zero), like the span itself.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

struct TimeSpan {
    int64_t seconds = 0;  // signed length in seconds

    static constexpr TimeSpan FromSeconds(int64_t s) { return {s}; }
    static constexpr TimeSpan FromMinutes(int64_t m) { return {m * 60}; }
    static constexpr TimeSpan FromHours(int64_t h) { return {h * 3600}; }
    static constexpr TimeSpan FromDays(int64_t d) { return {d * 86400}; }

    constexpr int64_t TotalSeconds() const { return seconds; }
    constexpr double TotalMinutes() const { return static_cast<double>(seconds) / 60; }
    constexpr double TotalHours() const { return static_cast<double>(seconds) / 3600; }
    constexpr double TotalDays() const { return static_cast<double>(seconds) / 86400; }

    constexpr int64_t Days() const { return seconds / 86400; }                     // whole days
    constexpr int Hours() const { return static_cast<int>(seconds / 3600 % 24); }  // 0..23 beyond the days
    constexpr int Minutes() const { return static_cast<int>(seconds / 60 % 60); }  // 0..59 beyond the hours
    constexpr int Seconds() const { return static_cast<int>(seconds % 60); }       // 0..59 beyond the minutes

    constexpr TimeSpan operator-() const { return {-seconds}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace engine
