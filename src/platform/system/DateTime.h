// A local calendar date and time of day to the second, as the device's clock shows it (no
// time zone: two readings subtract as the wall clock reads). The text form is
// `YYYY-MM-DD HH:MM:SS`; every value prints and parses back to itself, since values are kept
// between 0001-01-01 00:00:00 and 9999-12-31 23:59:59.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/TimeSpan.h"

namespace engine {

class DateTime {
public:
    DateTime() = default;  // 0001-01-01 00:00:00

    // Nullopt for a date that does not exist (2023-02-29) or a field out of range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static std::optional<DateTime> Parse(std::string_view text);  // exactly `YYYY-MM-DD HH:MM:SS`
    std::string ToString() const;

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const { return static_cast<int>(secondOfDay() / 3600); }
    int Minute() const { return static_cast<int>(secondOfDay() / 60 % 60); }
    int Second() const { return static_cast<int>(secondOfDay() % 60); }

    // Results past either end of the calendar stop at that end.
    DateTime AddDays(double days) const;  // fractions of a day round to the nearest second
    DateTime AddSeconds(int64_t seconds) const;
    DateTime operator+(TimeSpan span) const { return AddSeconds(span.seconds); }
    DateTime operator-(TimeSpan span) const { return AddSeconds(-span.seconds); }
    TimeSpan operator-(DateTime other) const { return {sinceOrigin - other.sinceOrigin}; }

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t seconds) : sinceOrigin(seconds) {}
    int64_t secondOfDay() const { return sinceOrigin % 86400; }

    int64_t sinceOrigin = 0;  // seconds since 0001-01-01 00:00:00
};

}  // namespace engine
