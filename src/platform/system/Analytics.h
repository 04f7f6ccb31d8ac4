// The custom-event sink: every event the game sends is one JSON line
// `{"t": <unix ms>, "name": "..."}` in `events.jsonl` of the data directory, and its name is
// kept in memory for the headless dump and for tests.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Service.h"

namespace engine {

class Analytics : public Service {
public:
    // Empty dataDir: memory only.
    explicit Analytics(std::filesystem::path dataDir = {});

    void CustomEvent(std::string name);
    const std::vector<std::string>& Events() const { return events; }  // names in the order sent

    static std::string JsonLine(long long unixMs, std::string_view name);  // one line, no newline

    ServicePhase Phase() const override { return ServicePhase::EndOfFrame; }  // appends as it goes
    void OnQuit() override;

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    void Append(const std::string& line);

    std::filesystem::path file;  // events.jsonl, or empty for memory only

    // ---- run time ----
    std::vector<std::string> events;
    std::unique_ptr<std::FILE, CloseFile> out;  // opened at the first event
    bool failing = false;                       // a write failed and was logged
};

}  // namespace engine
