// The debug log: every line the game writes, with its level. The engine owns one `LogBook`;
// `Debug::Log` and friends write to the book made current (the running engine's), or to
// stderr when there is none.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

class LogBook {
public:
    LogBook();
    ~LogBook();
    LogBook(const LogBook&) = delete;
    LogBook& operator=(const LogBook&) = delete;

    // An hours-long session must not grow without end: past kMaxLines the oldest line goes.
    static constexpr size_t kMaxLines = 10000;

    void Write(LogLevel level, std::string_view text);
    const std::deque<LogLine>& Lines() const { return lines; }  // the newest kMaxLines, oldest first
    size_t Dropped() const { return dropped; }                  // lines let go since the last Clear
    void Clear() {
        lines.clear();
        dropped = 0;
    }
    bool Contains(std::string_view text) const;  // any line equal to text
    int Count(std::string_view text) const;      // lines equal to text

    bool echoToStderr = false;  // the game echoes; tests only capture

    static LogBook* Current();  // the newest live book, or null

private:
    std::deque<LogLine> lines;
    size_t dropped = 0;
    LogBook* previous = nullptr;  // books nest: a test's engine inside nothing, usually
};

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug

}  // namespace engine
