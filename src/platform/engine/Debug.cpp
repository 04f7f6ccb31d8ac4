/*
 * Sends each debug line to the newest LogBook or, when there is none, straight to stderr. A book
 * makes itself current when built. When it ends as the current one, it gives the place back to the
 * book before it.
 */
#include "platform/engine/Debug.h"

#include <cstdio>

namespace engine {

namespace {
LogBook* current = nullptr;

void Emit(LogLevel level, std::string_view text) {
    if (current) {
        current->Write(level, text);
        return;
    }
    // The length goes along because a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

LogBook::LogBook() : previous(current) {
    current = this;
}

LogBook::~LogBook() {
    if (current == this) current = previous;
}

LogBook* LogBook::Current() {
    return current;
}

void LogBook::Write(LogLevel level, std::string_view text) {
    // Room is made before the push: with 10000 lines held, a write drops the oldest, counts it and
    // leaves 10000.
    if (lines.size() >= kMaxLines) {
        lines.pop_front();
        ++dropped;
    }
    lines.push_back({level, std::string(text)});
    if (echoToStderr)
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

bool LogBook::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogBook::Count(std::string_view text) const {
    int n = 0;
    // Only whole lines match, at any level.
    for (const auto& l : lines)
        if (l.text == text) ++n;
    return n;
}

namespace Debug {
void Log(std::string_view text) {
    Emit(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    Emit(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    Emit(LogLevel::Error, text);
}
}  // namespace Debug

}  // namespace engine
