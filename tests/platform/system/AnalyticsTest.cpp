/*
 * Checks how analytics events are kept in two places: as names in memory and as JSON lines in
 * events.jsonl within a data folder. The tests write through CustomEvent, then read the file back
 * or look into a LogBook for what was logged. They cover appending across instances, escaping,
 * running without a folder, a file that cannot be opened, and a link in the file's place. In the
 * failing cases the names must still be there in memory.
 */
#include "platform/system/Analytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "SystemTestSupport.h"

using engine::Analytics;
using engine::LogBook;
using engine::LogLevel;
using system_test::ScratchDir;

namespace {

// The newline that ends the last event gives no extra empty entry, so the size of the result is
// the number of events.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::istringstream in(system_test::ReadFile(file));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(AnalyticsTest, EachEventIsOneTimedLineAndANameInMemory) {
    ScratchDir dir;
    // Taken before the first event in the same unit as the file, milliseconds since the epoch, to
    // give the lower bound for its time.
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    {
        // The scope ends the first instance before the second opens the same file, as two runs in
        // a row would.
        Analytics analytics(dir.Path());
        analytics.CustomEvent("Player Kill Animal fox");
        analytics.CustomEvent("Player Get Animal fox");
        EXPECT_EQ(analytics.Events(),
                  (std::vector<std::string>{"Player Kill Animal fox", "Player Get Animal fox"}));
    }
    Analytics later(dir.Path());  // a second run appends
    later.CustomEvent("Open Garage");

    const auto lines = Lines(dir / "events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    long long t = 0;
    char name[64] = {};
    // The width of 63 leaves room for the closing null in the 64 bytes of name, and a result of 2
    // means that both the time and the name were read.
    ASSERT_EQ(std::sscanf(lines[0].c_str(), "{\"t\": %lld, \"name\": \"%63[^\"]\"}", &t, name), 2)
        << lines[0];
    EXPECT_STREQ(name, "Player Kill Animal fox");
    EXPECT_GE(t, before);
    // A minute of slack, so a slow machine does not fail the test.
    EXPECT_LE(t, before + 60'000);
    EXPECT_NE(lines[2].find("\"name\": \"Open Garage\"}"), std::string::npos);
}

TEST(AnalyticsTest, NamesAreEscapedIntoValidJson) {
    struct Case {
        std::string_view name;
        const char* json;
    };
    // The name with a null inside is given an explicit length of 9, since it would otherwise end
    // at the null. Bad bytes are replaced one for one: the three bytes of the encoded surrogate
    // become three replacement characters.
    const Case cases[] = {
        {"plain", "plain"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"line\nbreak\ttab\r", "line\\nbreak\\ttab\\r"},
        {std::string_view("nul\0bell\x07", 9), "nul\\u0000bell\\u0007"},
        {"Охота 🦌", "Охота 🦌"},     // UTF-8 passes through
        {"bad\xff\xc3", "bad\\ufffd\\ufffd"},       // bytes that are not UTF-8 do not
        {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},  // nor an encoded surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(Analytics::JsonLine(5, c.name), std::string("{\"t\": 5, \"name\": \"") + c.json + "\"}");
}

TEST(AnalyticsTest, WithoutADataDirectoryEventsStayInMemory) {
    // The book exists before the analytics object, so it is there to catch anything logged from
    // the constructor on.
    LogBook book;
    Analytics analytics;
    analytics.CustomEvent("Rate Us");
    EXPECT_EQ(analytics.Events(), std::vector<std::string>{"Rate Us"});
    EXPECT_TRUE(book.Lines().empty());
}

TEST(AnalyticsTest, AnUnwritableFileIsReportedOnceAndTheNamesAreStillKept) {
    ScratchDir dir;
    LogBook book;
    // The folder does not exist and is not created here, so opening the file fails for the three
    // events below.
    Analytics analytics(dir / "missing-folder");
    for (int i = 0; i < 3; ++i)
        analytics.CustomEvent("e" + std::to_string(i));
    EXPECT_EQ(system_test::LinesWith(book, LogLevel::Warning, "cannot open"), 1);
    EXPECT_EQ(analytics.Events().size(), 3u);

    std::filesystem::create_directory(dir / "missing-folder");
    // Once the folder exists the next event opens the file, and the recovery is logged. The file
    // then holds this one event, as the three earlier ones are not written afterwards.
    analytics.CustomEvent("e3");
    EXPECT_EQ(system_test::LinesWith(book, LogLevel::Info, "works again"), 1);
    EXPECT_EQ(Lines(dir / "missing-folder" / "events.jsonl").size(), 1u);
}

}  // namespace

namespace {

// A link planted at the events file would have every event appended to its target.
TEST(AnalyticsTest, TheEventsFileIsNeverOpenedThroughALink) {
    ScratchDir dir;
    LogBook book;
    system_test::WriteFile(dir / "victim", "precious");
    // The link's target exists and can be written, so following the link would succeed and change
    // the text checked below.
    std::filesystem::create_symlink(dir / "victim", dir / "events.jsonl");
    Analytics analytics(dir.Path());
    analytics.CustomEvent("Open Garage");
    EXPECT_EQ(system_test::ReadFile(dir / "victim"), "precious");
    EXPECT_EQ(system_test::LinesWith(book, LogLevel::Warning, "is a link, not a regular file"), 1);
    EXPECT_EQ(analytics.Events().size(), 1u);  // the event still counts in memory
}

}  // namespace
