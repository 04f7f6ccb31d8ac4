// The command line: any words give options or an error, and good options are in range.
// The input is the words separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/runner/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const engine::OptionsResult r = engine::ParseOptions(args);
    if (!r.ok()) return 0;
    const engine::Options& o = r.options;
    FUZZ_CHECK(o.width >= 64 && o.width <= 16384 && o.height >= 64 && o.height <= 16384);
    FUZZ_CHECK(o.dt > 0 && o.dt <= 1);
    FUZZ_CHECK(o.frames == -1 || o.frames >= 1);
    for (const std::string& part : o.dump)
        FUZZ_CHECK(part == "prefs" || part == "log" || part == "events" || part == "scene");
    return 0;
}
