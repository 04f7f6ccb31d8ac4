/*
 * Checks calendar arithmetic on whole seconds and the clock built on it. DateTime is tested first
 * through its text form: Parse and ToString must be exact inverses, because the later tests write
 * their inputs and most of their results as text. TimeSpan is what subtracting two dates gives.
 * Clock is then tested in both modes: set to a fixed moment, where only Advance moves it, and
 * following the system, where Advance acts as an offset on top of the device time.
 */
#include <gtest/gtest.h>

#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// Turns literal text into a date for the other tests. Text that does not parse records a failure
// but does not stop the test, which goes on with the default date, 0001-01-01 00:00:00.
DateTime At(const char* text) {
    auto t = DateTime::Parse(text);
    EXPECT_TRUE(t.has_value()) << text;
    return t.value_or(DateTime{});
}

TEST(DateTimeTest, TextRoundTripsExactly) {
    const char* texts[] = {
        "0001-01-01 00:00:00",  // the first moment there is
        "1969-12-31 23:59:59",  //
        "2000-02-29 12:00:00",  // leap day of a century leap year
        "2024-07-09 08:05:03",  // leading zeros everywhere
        "9999-12-31 23:59:59",  // the last
    };
    // Text to date to text shows that nothing is lost in printing; parsing the printed text again
    // shows that equal text gives equal dates.
    for (const char* text : texts) {
        EXPECT_EQ(At(text).ToString(), text);
        EXPECT_EQ(DateTime::Parse(At(text).ToString()), At(text));
    }
    // Every field here differs from the others, so two swapped getters cannot go unnoticed.
    const DateTime t = At("2024-07-09 08:05:03");
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 7);
    EXPECT_EQ(t.Day(), 9);
    EXPECT_EQ(t.Hour(), 8);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 3);
    EXPECT_EQ(DateTime{}.ToString(), "0001-01-01 00:00:00");
}

TEST(DateTimeTest, BadTextIsAFailure) {
    const char* bad[] = {
        "",                      //
        "2024-07-09",            // no time
        "2024-07-09T08:05:03",   // other separator
        "2024-07-09 08:05:03 ",  // trailing space
        "2024-7-09 08:05:03",    // digits missing
        "2024-07-09 8:05:03",    //
        "2024-13-01 00:00:00",   // month 13
        "2024-00-10 00:00:00",   // month 0
        "2023-02-29 00:00:00",   // no leap day that year
        "1900-02-29 00:00:00",   // nor in a century that is not one
        "2024-04-31 00:00:00",   // April has 30
        "2024-07-09 24:00:00",   // hour 24
        "2024-07-09 23:60:00",   //
        "2024-07-09 23:59:60",   //
        "0000-01-01 00:00:00",   // before the calendar
        "2024-07-09 08:05:0x",   //
        "+024-07-09 08:05:03",   //
    };
    for (const char* text : bad)
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
}

TEST(DateTimeTest, AddingDaysCrossesMonthsYearsAndLeapDays) {
    EXPECT_EQ(At("2024-02-28 23:30:00").AddDays(1).ToString(), "2024-02-29 23:30:00");
    EXPECT_EQ(At("2023-02-28 23:30:00").AddDays(1).ToString(), "2023-03-01 23:30:00");
    EXPECT_EQ(At("2024-12-31 10:00:00").AddDays(1).ToString(), "2025-01-01 10:00:00");
    EXPECT_EQ(At("2024-03-01 10:00:00").AddDays(-1).ToString(), "2024-02-29 10:00:00");
    // Fractions of a day count: 0.5 days is 43200 seconds, which moves midnight to noon.
    EXPECT_EQ(At("2024-01-01 00:00:00").AddDays(0.5).ToString(), "2024-01-01 12:00:00");
    // 2024 is a leap year, so 366 days lead exactly to the next New Year.
    EXPECT_EQ(At("2024-01-01 00:00:00").AddDays(366).ToString(), "2025-01-01 00:00:00");
    // Past either end of the calendar the date stops there instead of wrapping.
    EXPECT_EQ(At("9999-12-30 00:00:00").AddDays(5).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(At("0001-01-02 00:00:00").AddDays(-5).ToString(), "0001-01-01 00:00:00");
    // 1e300 days is far beyond any 64-bit count of seconds, and converting such a double to an
    // integer is undefined, so the limit has to apply before the conversion.
    EXPECT_EQ(At("2024-01-01 00:00:00").AddDays(1e300).ToString(), "9999-12-31 23:59:59");
}

TEST(DateTimeTest, DifferencesSplitIntoDaysHoursMinutesSeconds) {
    struct Case {
        const char *later, *earlier;
        // The total is the whole span in seconds, while the other fields are its parts. For the
        // first case 86400 + 3 * 3600 + 4 * 60 + 5 = 97445, which splits back into 1, 3, 4 and 5.
        int64_t total, days;
        int hours, minutes, seconds;
    };
    const Case cases[] = {
        {"2024-01-02 03:04:05", "2024-01-01 00:00:00", 97445, 1, 3, 4, 5},
        {"2024-01-01 00:00:00", "2024-01-02 03:04:05", -97445, -1, -3, -4, -5},  // parts keep the sign
        {"2024-03-01 00:00:00", "2024-02-28 00:00:00", 2 * 86400, 2, 0, 0, 0},   // through the leap day
        {"2024-01-01 23:59:59", "2024-01-01 23:59:59", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const TimeSpan span = At(c.later) - At(c.earlier);
        EXPECT_EQ(span.TotalSeconds(), c.total) << c.later;
        EXPECT_EQ(span.Days(), c.days) << c.later;
        EXPECT_EQ(span.Hours(), c.hours) << c.later;
        EXPECT_EQ(span.Minutes(), c.minutes) << c.later;
        EXPECT_EQ(span.Seconds(), c.seconds) << c.later;
    }
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_EQ(At("2024-01-01 00:00:00") + TimeSpan::FromMinutes(90), At("2024-01-01 01:30:00"));
    EXPECT_LT(At("2024-01-01 00:00:00"), At("2024-01-01 00:00:01"));
}

TEST(ClockTest, ASetClockMovesOnlyWhenAdvanced) {
    Clock clock;
    EXPECT_FALSE(clock.IsSet());
    clock.Set(At("2024-05-01 23:59:58"));
    EXPECT_TRUE(clock.IsSet());
    EXPECT_EQ(clock.Now().ToString(), "2024-05-01 23:59:58");
    // 1.0 / 60.0 has no exact binary form, so sixty of them may add up to slightly less than one
    // second. The clock must show the full second all the same.
    for (int frame = 0; frame < 60; ++frame)
        clock.Advance(1.0 / 60.0);  // one second of frames
    EXPECT_EQ(clock.Now().ToString(), "2024-05-01 23:59:59");
    // From 23:59:59, 1.5 seconds reach midnight with 0.5 left over. The fraction is kept, so the
    // next 0.5 completes another second.
    clock.Advance(1.5);
    EXPECT_EQ(clock.Now().ToString(), "2024-05-02 00:00:00");  // the half second waits
    clock.Advance(0.5);
    EXPECT_EQ(clock.Now().ToString(), "2024-05-02 00:00:01");
    clock.Set(At("2020-01-01 00:00:00"));  // setting again forgets the advance
    EXPECT_EQ(clock.Now().ToString(), "2020-01-01 00:00:00");
}

TEST(ClockTest, AFollowingClockReadsTheDevice) {
    Clock clock;
    clock.Set(At("2000-01-01 00:00:00"));
    clock.FollowSystem();
    const TimeSpan off = clock.Now() - Clock::SystemNow();
    // The two readings are taken one after the other and a second may tick over between them,
    // hence the tolerance of one.
    EXPECT_LE(std::abs(off.TotalSeconds()), 1);
    clock.Advance(3 * 86400);  // skipping days ahead, as a daily-bonus check would
    // Three days are 259200 seconds. The advance stays as a distance from the device time, again
    // give or take one tick.
    EXPECT_NEAR(static_cast<double>((clock.Now() - Clock::SystemNow()).TotalSeconds()), 3 * 86400, 1);
}

}  // namespace
