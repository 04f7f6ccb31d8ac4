/*
 * Turns the argument list into Options, or into a message about the first bad argument.
 * ParseOptions walks the list once, and a flag that takes a value moves the index past it. Numbers
 * and sizes go through strict helpers that refuse leftover characters. A repeated flag overrides
 * its earlier value, except --dump, whose parts add up. Conflicts between flags, such as
 * --screenshot with --headless, are left to the runner.
 */
#include "platform/runner/Options.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace engine {

namespace {

// Succeeds only when the whole text is a number, so "12x" fails. The integer branch may already
// have written 12 to out by then, so callers must go by the result and not by out.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // strtod rather than stod: the browser build has no exceptions to catch.
        if (text.empty()) return false;
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an old value
        // would look like a failure.
        errno = 0;
        const double v = std::strtod(text.c_str(), &end);
        // The limit matters for float: "1e39" is a finite double but too large for a float, and
        // the cast below would be undefined.
        if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v) ||
            std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    } else {
        // from_chars skips no spaces and takes no plus sign, and it refuses a minus for an
        // unsigned type, so "--seed -1" is an error.
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && p == text.data() + text.size();
    }
}

// Large enough for any screen, small enough that width x height x 4 bytes never overflows.
constexpr int kMinSide = 64;
// A hundred years either way: further is a typo, and the calendar stops at its ends anyway.
constexpr double kMaxClockOffset = 100.0 * 365 * 86400;
// At the limit, 16384 x 16384 x 4 is 2^30 bytes, which still fits a signed 32-bit int.
constexpr int kMaxSide = 16384;

// "1280x720" exactly: digits, one 'x', digits, nothing else.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    const std::string ws = text.substr(0, x), hs = text.substr(x + 1);
    // Refuses an empty side, as in "1280x", and a second 'x', since "1x2x3" splits into "1" and
    // "2x3".
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(ws) || !digits(hs) || !ParseNumber(ws, w) || !ParseNumber(hs, h)) return false;
    if (w < kMinSide || w > kMaxSide || h < kMinSide || h > kMaxSide) return false;
    // Written only once both sides have passed, so a refused size leaves the caller's values
    // alone.
    width = w;
    height = h;
    return true;
}

std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    // The <= keeps an empty last part: "a," gives "a" and "", and an empty string gives one empty
    // part. After the last part start is size + 1, which ends the loop.
    while (start <= s.size()) {
        size_t comma = s.find(',', start);
        if (comma == std::string::npos) comma = s.size();
        out.push_back(s.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

}  // namespace

bool Options::Dumps(const std::string& part) const {
    return std::find(dump.begin(), dump.end(), part) != dump.end();
}

OptionsResult ParseOptions(const std::vector<std::string>& args) {
    OptionsResult r;
    Options& o = r.options;
    // Options read before the bad argument stay in the result, so callers check ok() before using
    // them.
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, so a value may begin with '-', as a negative
        // --clock-offset does. At the end of the list it returns false and leaves out and the
        // index unchanged.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // Fresh for each argument, so a missing value shows as '' in the message and not as the
        // previous flag's value.
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--list-scenes")
            o.listScenes = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--bench")
            o.bench = true;
        else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a directory");
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return fail("--script needs a file");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed))
                return fail(fmt::format("--seed needs a whole number, not '{}'", v));
            // Tells an explicit "--seed 1" from the default seed, which is also 1.
            o.seedGiven = true;
        } else if (a == "--frames") {
            // Zero and negatives are refused, which keeps -1 free to mean that no limit was given.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 1)
                return fail(fmt::format("--frames needs a positive whole number, not '{}'", v));
        } else if (a == "--dt") {
            if (!value(v) || !ParseNumber(v, o.dt) || o.dt <= 0 || o.dt > 1)
                return fail(fmt::format("--dt needs seconds between 0 and 1, not '{}'", v));
            o.fixedDt = true;
        } else if (a == "--clock-offset") {
            // A tester's flag, left out of --help: the date the game sees moves by this much.
            if (!value(v) || !ParseNumber(v, o.clockOffset) || std::fabs(o.clockOffset) > kMaxClockOffset)
                return fail(fmt::format("--clock-offset needs seconds from -{0:.0f} to {0:.0f}, not '{1}'",
                                        kMaxClockOffset, v));
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail(fmt::format("--size needs WIDTHxHEIGHT, each from {} to {}, not '{}'", kMinSide,
                                        kMaxSide, v));
        } else if (a == "--dump") {
            if (!value(v)) return fail("--dump needs a list of prefs,log,events,scene");
            for (const auto& part : SplitCommas(v)) {
                // Empty parts end up here too, so "prefs,,log" is refused with unknown part ''.
                if (part != "prefs" && part != "log" && part != "events" && part != "scene")
                    return fail(
                        fmt::format("--dump: unknown part '{}' (use prefs, log, events, scene)", part));
                // Each part is kept once, even when it is repeated across several --dump flags.
                if (!o.Dumps(part)) o.dump.push_back(part);
            }
        } else {
            return fail(fmt::format("unknown flag '{}' (see --help)", a));
        }
    }
    return r;
}

std::string UsageText() {
    // The text is fixed, so defaults quoted in it, such as 1280x720 and 1/60, have to be changed
    // together with those in Options.
    return R"(usage: ridgeback [flags]
  --headless            no window, no GL, no audio device; frames step --dt as fast as possible
  --scene NAME          start in this scene (see --list-scenes)
  --data-dir DIR        where saves live (default $XDG_DATA_HOME/ridgeback)
  --seed N              random seed (a fixed seed and dt make a run reproducible)
  --frames N            stop after N frames
  --dt SECONDS          frame step (headless default 1/60; given, a window steps it too)
  --script FILE         drive the run: one "at SECONDS COMMAND ..." per line; commands:
                          click PATH | key NAME | hold NAME SECONDS | axis NAME VALUE |
                          touch-drag X Y DX DY SECONDS | tap X Y | mouse-click X Y |
                          send PATH MESSAGE [NUMBER] | teleport PATH X Y Z | timescale VALUE |
                          clock SECONDS | quit
                        headless without --frames, the run ends after the script's last command
  --dump PARTS          print one JSON object at the end with any of prefs,log,events,scene
  --screenshot FILE     write the last frame as a PNG (not headless)
  --size WxH            window or headless screen size (default 1280x720)
  --bench               print frames per second and the mean frame time at the end
  --list-scenes         print the scene names and exit
  --help                this text
)";
}

}  // namespace engine
