// The debug log: every line the game writes, with its level. The engine owns one `LogBook`;
// `Debug::Log` and friends write to the book made current (the running engine's), or to
// stderr when there is none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    void Write(LogLevel level, std::string_view text);
    const std::vector<LogLine>& Lines() const { return lines; }
    void Clear() { lines.clear(); }
    bool Contains(std::string_view text) const;  // any line equal to text
    int Count(std::string_view text) const;      // lines equal to text

    bool echoToStderr = false;  // the game echoes; tests only capture

    static LogBook* Current();  // the newest live book, or null

private:
    std::vector<LogLine> lines;
    LogBook* previous = nullptr;  // books nest: a test's engine inside nothing, usually
};

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug

}  // namespace engine
