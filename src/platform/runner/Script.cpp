/*
 * Turns script text into a list of timed commands, or into one error that names the file and line.
 * Each line is split into words, its "at SECONDS" start is checked, and a chain of verb branches
 * fills the fields that verb uses. The first bad line ends the parse and drops the commands read
 * before it, so a caller gets a whole script or none. The list is sorted by time last, because
 * playback walks it with one forward index. Loading from disk puts a size-limited read in front of
 * the same parse.
 */
#include "platform/runner/Script.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <sstream>

#include <fmt/format.h>

#include "platform/system/SaveFile.h"

namespace engine {

namespace {

// The whole word must be a number: "5x" fails because strtod stops before its end, and "nan",
// "inf" or 1e999 fail the finite test. `out` may be overwritten even when this returns false.
bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// A number a float holds: 1e39 would become infinity, and everything downstream NaN.
bool ToFloat(const std::string& s, float& out) {
    double v = 0;
    // The range is tested while the value is still a double, since casting one that a float cannot
    // hold is undefined.
    if (!ToDouble(s, v) || std::fabs(v) > FLT_MAX) return false;
    out = static_cast<float>(v);
    return true;
}

bool IsNumber(const std::string& s) {
    double d;
    return ToDouble(s, d);
}

// Splits on blanks; "double quotes" keep a token whole. Returns false on an open quote.
bool Tokenize(std::string_view line, std::vector<std::string>& out) {
    std::string cur;
    bool inToken = false, quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                cur += c;
        } else if (c == '"') {
            // Opening a quote already starts a token, so "" yields an empty word. Quotes can also
            // sit inside a word: Animals/"stag 2" becomes the single token Animals/stag 2.
            quoted = inToken = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inToken) out.push_back(std::move(cur));
            // A moved-from string has unspecified contents, so it is cleared before the next token
            // is built in it.
            cur.clear();
            inToken = false;
        } else {
            cur += c;
            inToken = true;
        }
    }
    if (quoted) return false;
    if (inToken) out.push_back(std::move(cur));
    return true;
}

// Puts a name with spaces back together from words [from, to). A run of blanks comes back as one
// space; a name that needs two must be quoted.
std::string Join(const std::vector<std::string>& t, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) {
        if (i > from) s += ' ';
        s += t[i];
    }
    return s;
}

// Parses the words after "at SECONDS"; returns the problem, or empty.
std::string ParseCommand(const std::vector<std::string>& t, ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    // ParseScript has checked that there are at least three words, so t[2] exists.
    const std::string& verb = t[2];
    const size_t n = t.size();
    // Reads numbers from the end of the line, because the name before them may span several words.
    // The size test keeps it from reaching back into "at SECONDS VERB".
    auto lastNumbers = [&](size_t count, std::vector<float>& out) {
        if (n < 3 + count) return false;
        out.resize(count);
        for (size_t i = 0; i < count; ++i)
            if (!ToFloat(t[n - count + i], out[i])) return false;
        return true;
    };
    std::vector<float> v;
    if (verb == "click") {
        if (n < 4) return "click needs an object path";
        c.kind = K::Click;
        c.path = Join(t, 3, n);
    } else if (verb == "key") {
        if (n < 4) return "key needs a key name";
        c.kind = K::Key;
        c.name = Join(t, 3, n);
    } else if (verb == "hold") {
        // The order of the tests matters: v[0] exists only once lastNumbers has succeeded.
        if (n < 5 || !lastNumbers(1, v) || v[0] <= 0 || v[0] > kMaxScriptSeconds)
            return fmt::format("hold needs a key name and seconds above 0 (at most {})", kMaxScriptSeconds);
        c.kind = K::Hold;
        // "at 1 hold left shift 2" has n = 6, so words 3 and 4 give the name "left shift" and word
        // 5 gives 2 seconds.
        c.name = Join(t, 3, n - 1);
        c.value = v[0];
    } else if (verb == "axis") {
        if (n < 5 || !lastNumbers(1, v)) return "axis needs an axis name and a number";
        c.kind = K::Axis;
        c.name = Join(t, 3, n - 1);
        c.value = v[0];
    } else if (verb == "touch-drag") {
        if (n != 8 || !lastNumbers(5, v) || v[4] <= 0 || v[4] > kMaxScriptSeconds)
            return fmt::format("touch-drag needs X Y DX DY SECONDS (seconds above 0, at most {})",
                               kMaxScriptSeconds);
        c.kind = K::TouchDrag;
        c.x = v[0], c.y = v[1], c.dx = v[2], c.dy = v[3], c.seconds = v[4];
    } else if (verb == "tap" || verb == "mouse-click") {
        if (n != 5 || !lastNumbers(2, v)) return fmt::format("{} needs X Y", verb);
        c.kind = verb == "tap" ? K::Tap : K::MouseClick;
        c.x = v[0], c.y = v[1];
    } else if (verb == "send") {
        if (n < 5) return "send needs an object path and a message";
        c.kind = K::Send;
        size_t end = n;
        // With only five words the last one is the message, even if it looks like a number; six
        // are needed for a path, a message and a number. "at 2 send Animals/stag 2 Feed 5" has n =
        // 7, so end = 6, the message is "Feed" and the path is "Animals/stag 2".
        if (IsNumber(t[n - 1]) && n >= 6) {
            // Every message that takes a number takes an int or a float; one outside the int
            // range would wrap a reward into debt.
            double number = 0;
            ToDouble(t[n - 1], number);
            if (number < INT32_MIN || number > INT32_MAX)
                return fmt::format("send's number {} is outside what a message takes ({} to {})", t[n - 1],
                                   INT32_MIN, INT32_MAX);
            // The double is kept beside the float because a float rounds large whole numbers:
            // 16777217 would become 16777216.
            c.number = number;
            c.value = static_cast<float>(number);
            c.hasValue = true;
            end = n - 1;
        }
        c.name = t[end - 1];
        c.path = Join(t, 3, end - 1);
    } else if (verb == "teleport") {
        // Far past any level's edge, and small enough that the physics' squares stay numbers.
        auto near = [](float x) { return std::fabs(x) <= kMaxScriptDistance; };
        if (n < 7 || !lastNumbers(3, v) || !near(v[0]) || !near(v[1]) || !near(v[2]))
            return fmt::format("teleport needs an object path and X Y Z (each from -{0} to {0})",
                               kMaxScriptDistance);
        c.kind = K::Teleport;
        c.path = Join(t, 3, n - 3);
        c.position = {v[0], v[1], v[2]};
    } else if (verb == "timescale") {
        if (n != 4 || !lastNumbers(1, v) || v[0] < 0 || v[0] > 100)
            return "timescale needs a number from 0 to 100";
        c.kind = K::TimeScale;
        c.value = v[0];
    } else if (verb == "clock") {
        // The game's date moves, not the frames: a day can pass in a test in one line.
        double seconds = 0;
        // Read as a double, as a float near this limit of 3,153,600,000 seconds moves in steps of
        // 256. Writing 100.0 also keeps the product out of int, which it would overflow.
        if (n != 4 || !ToDouble(t[3], seconds) || std::fabs(seconds) > 100.0 * 365 * 86400)
            return "clock needs seconds to move the date by (negative moves it back), within a hundred years";
        c.kind = K::Clock;
        c.clockSeconds = seconds;
    } else if (verb == "quit") {
        if (n != 3) return "quit takes nothing after it";
        c.kind = K::Quit;
    } else {
        return fmt::format("unknown command '{}'", verb);
    }
    return {};
}

}  // namespace

ScriptResult ParseScript(std::string_view text, const std::string& fileName) {
    ScriptResult r;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the file.
        ++number;
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> t;
        // Returns a copy of the result with its commands cleared, so an error never comes with
        // half a script.
        auto fail = [&](const std::string& problem) {
            r.commands.clear();
            r.error = fmt::format("{}:{}: {}", fileName, number, problem);
            return r;
        };
        if (!Tokenize(line, t)) return fail("a quote is not closed");
        double at = 0;
        // t[0] can be read before the size test: the line has a non-blank character and its quotes
        // are closed, so it gave at least one word.
        if (t[0] != "at" || t.size() < 3) return fail("expected 'at SECONDS COMMAND ...'");
        if (!ToDouble(t[1], at) || at < 0 || at > kMaxScriptSeconds)
            return fail(fmt::format("'{}' is not a time in seconds (0 to {})", t[1], kMaxScriptSeconds));
        ScriptCommand c;
        c.at = at;
        c.line = number;
        if (auto problem = ParseCommand(t, c); !problem.empty()) return fail(problem);
        r.commands.push_back(std::move(c));
    }
    // Lines may be written in any order. Those with equal times keep their file order, so a click
    // written before a key at the same second still runs first.
    std::stable_sort(r.commands.begin(), r.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
    return r;
}

ScriptResult LoadScript(const std::string& path) {
    std::string text, problem;
    // A read failure has no line to point at, so its error carries just the path.
    if (!SaveFile::ReadRegular(path, kMaxScriptBytes, text, problem)) {
        ScriptResult r;
        r.error = fmt::format("{}: cannot read the script file ({})", path, problem);
        return r;
    }
    return ParseScript(text, path);
}

}  // namespace engine
