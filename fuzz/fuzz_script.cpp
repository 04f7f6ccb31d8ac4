// The script parser: any bytes give commands or a "file:line: problem", never a crash, and
// every command it lets through holds numbers the run can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ScriptResult r = engine::ParseScript(text, "fuzz.txt");
    if (!r.ok()) {
        FUZZ_CHECK(r.commands.empty());
        FUZZ_CHECK(r.error.rfind("fuzz.txt:", 0) == 0);
        return 0;
    }
    double last = 0;
    for (const engine::ScriptCommand& c : r.commands) {
        FUZZ_CHECK(c.at >= last && c.at <= engine::kMaxScriptSeconds);
        last = c.at;
        FUZZ_CHECK(std::isfinite(c.value) && std::isfinite(c.x) && std::isfinite(c.y) &&
                   std::isfinite(c.dx) && std::isfinite(c.dy) && std::isfinite(c.seconds));
        FUZZ_CHECK(std::fabs(c.position.x) <= engine::kMaxScriptDistance &&
                   std::fabs(c.position.y) <= engine::kMaxScriptDistance &&
                   std::fabs(c.position.z) <= engine::kMaxScriptDistance);
        FUZZ_CHECK(c.number >= INT32_MIN && c.number <= INT32_MAX);
    }
    return 0;
}
