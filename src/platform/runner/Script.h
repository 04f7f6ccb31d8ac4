// A headless run's script: one command per line, "at SECONDS COMMAND ...", driving the game
// like a player. Blank lines and lines starting with '#' are skipped. Object paths may hold
// spaces ("Animals/stag 2"); a token can also be put in double quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace engine {

// A script longer than this is not a script somebody wrote (or a device file given by mistake).
constexpr size_t kMaxScriptBytes = 16u << 20;
// No run lasts longer than this (about eleven days); a larger time is a typo, not a plan.
constexpr double kMaxScriptSeconds = 1e6;
// World units: no level comes near; a teleport past it is a typo.
constexpr float kMaxScriptDistance = 1e6f;

struct ScriptCommand {
    enum class Kind {
        Click,
        Key,
        Hold,
        Axis,
        TouchDrag,
        Tap,
        MouseClick,
        Send,
        Teleport,
        TimeScale,
        Clock,
        Quit
    };
    Kind kind = Kind::Quit;
    double at = 0;  // seconds of unscaled time since the run began
    int line = 0;
    std::string path;         // click, send, teleport
    std::string name;         // key, hold, axis; the message of send
    float value = 0;          // hold seconds, axis value, send number, timescale
    double clockSeconds = 0;  // clock: how far the game's date moves (negative: back)
    double number = 0;        // send's number as written, within the int range
    bool hasValue = false;
    float x = 0, y = 0, dx = 0, dy = 0, seconds = 0;  // touch-drag; x, y of tap and mouse-click
    Vector3 position;                                 // teleport
};

struct ScriptResult {
    std::vector<ScriptCommand> commands;  // in time order (stable for equal times)
    std::string error;                    // "FILE:LINE: problem", empty when good
    bool ok() const { return error.empty(); }
};

ScriptResult ParseScript(std::string_view text, const std::string& fileName);
ScriptResult LoadScript(const std::string& path);

}  // namespace engine
