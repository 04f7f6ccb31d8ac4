/*
 * Keeps a date and time as one count of seconds and converts it to and from calendar fields
 * through std::chrono. Parse checks the shape of the text and hands the numbers to FromParts,
 * which decides whether the date exists. The getters turn the count back into a date, and the Add
 * functions clamp, so the count stays between 0 and kLast.
 */
#include "platform/system/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

using namespace std::chrono;

constexpr sys_days kOrigin = year{1} / January / 1;
// The day count is a 32-bit int on some C++ libraries: widen it before it becomes seconds.
constexpr int64_t kLast = int64_t{(sys_days{year{9999} / December / 31} - kOrigin).count()} * 86400 + 86399;

// The count is never negative, so the division simply drops the time of day: 86465 seconds is day
// 1, 0001-01-02.
year_month_day DateOf(int64_t sinceOrigin) {
    return year_month_day{kOrigin + days{sinceOrigin / 86400}};
}

// Reads exactly `count` digits; false on anything else.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int y, int mo, int d, int h, int mi, int s) {
    if (y < 1 || y > 9999 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    // Ranges are tested before the conversion to chrono's month and day, which hold only small
    // values; ok() then rejects dates such as 2023-02-29.
    if (mo < 1 || mo > 12 || d < 1 || d > 31) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    const int64_t dayNumber = (sys_days{date} - kOrigin).count();
    return DateTime(dayNumber * 86400 + h * 3600 + mi * 60 + s);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length test comes first because the indexing here and in Digits has no bounds check of
    // its own.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) ||
        !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return std::nullopt;
    return FromParts(y, mo, d, h, mi, s);
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(sinceOrigin).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(sinceOrigin).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(sinceOrigin).day()));
}

DateTime DateTime::AddDays(double daysToAdd) const {
    // AddDays(0.5) becomes 43200 seconds. NaN fails the "less than" test below and leaves the date
    // unchanged, while +infinity goes to the last second and -infinity to the first.
    const double seconds = std::round(daysToAdd * 86400.0);
    // Checked in double first: a huge count would overflow the integer sum.
    if (!(seconds < static_cast<double>(kLast))) return DateTime(seconds > 0 ? kLast : sinceOrigin);
    if (seconds < -static_cast<double>(kLast)) return DateTime(0);
    return AddSeconds(static_cast<int64_t>(seconds));
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // Both stay well inside int64, so the sum cannot overflow before the clamp.
    const int64_t step = std::clamp<int64_t>(seconds, -kLast - 1, kLast + 1);
    return DateTime(std::clamp<int64_t>(sinceOrigin + step, 0, kLast));
}

}  // namespace engine
