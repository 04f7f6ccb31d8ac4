// The `ridgeback` command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Options {
    bool headless = false;
    std::string scene;    // empty: the game's first scene
    std::string dataDir;  // empty: the default data directory
    uint64_t seed = 1;
    bool seedGiven = false;
    int frames = -1;          // -1: until quit
    float dt = 1.0f / 60.0f;  // headless frame step
    bool fixedDt = false;     // --dt given: a window steps it too (screenshots of an exact moment)
    std::string script;
    std::vector<std::string> dump;  // of "prefs", "log", "events", "scene"
    std::string screenshot;
    bool listScenes = false;
    bool help = false;
    bool bench = false;  // print frames per second and the mean frame time at the end
    int width = 1280, height = 720;
    double clockOffset = 0;  // seconds the game's date runs ahead (negative: behind); not in --help

    bool Dumps(const std::string& part) const;
};

struct OptionsResult {
    Options options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

OptionsResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace engine
