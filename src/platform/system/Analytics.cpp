#include "platform/system/Analytics.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/engine/Debug.h"
#include "platform/system/SaveFile.h"

namespace engine {

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xe  ? 3
                    : (lead >> 3) == 0x1e ? 4
                                          : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF are not text either.
    if (length == 2 && lead < 0xc2) return 0;
    if (length == 3 && ((lead == 0xe0 && byte(i + 1) < 0xa0) || (lead == 0xed && byte(i + 1) >= 0xa0)))
        return 0;
    if (length == 4 &&
        ((lead == 0xf0 && byte(i + 1) < 0x90) || lead > 0xf4 || (lead == 0xf4 && byte(i + 1) >= 0x90)))
        return 0;
    return length;
}

// A JSON string body: quotes, backslashes and control characters escaped, bytes that are not
// UTF-8 replaced, so every line stays valid JSON whatever name an author typed.
void AppendEscaped(std::string& out, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
            ++i;
            continue;
        }
        const size_t length = Utf8Length(text, i);
        if (length == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
}

}  // namespace

Analytics::Analytics(std::filesystem::path dataDir) {
    if (!dataDir.empty()) file = dataDir / "events.jsonl";
}

std::string Analytics::JsonLine(long long unixMs, std::string_view name) {
    std::string line = "{\"t\": " + std::to_string(unixMs) + ", \"name\": \"";
    AppendEscaped(line, name);
    line += "\"}";
    return line;
}

void Analytics::CustomEvent(std::string name) {
    if (!file.empty()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        Append(JsonLine(std::chrono::duration_cast<std::chrono::milliseconds>(now).count(), name));
    }
    events.push_back(std::move(name));
}

void Analytics::Append(const std::string& line) {
    if (!out) {
        // Never through a link, never into a FIFO that would block the frame.
        std::string problem;
        SaveFile::Fd fd = SaveFile::OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT, problem);
        if (fd) {
            SaveFile::MakePrivate(fd.Get());
            out.reset(::fdopen(fd.Get(), "a"));
            if (out)
                fd.Release();
            else
                problem = std::strerror(errno);
        }
        if (!out) {
            if (!failing) Debug::LogWarning("analytics: cannot open " + file.string() + ": " + problem);
            failing = true;
            return;  // tried again at the next event
        }
    }
    // Flushed per line: events are rare, and a crash should not eat the last ones.
    const bool written = std::fputs(line.c_str(), out.get()) >= 0 && std::fputc('\n', out.get()) != EOF &&
                         std::fflush(out.get()) == 0;
    if (!written) {
        if (!failing)
            Debug::LogWarning("analytics: cannot write to " + file.string() + ": " + std::strerror(errno));
        failing = true;
        out.reset();
        return;
    }
    if (failing) Debug::Log("analytics: writing to " + file.string() + " works again");
    failing = false;
}

void Analytics::OnQuit() {
    out.reset();
}

}  // namespace engine
