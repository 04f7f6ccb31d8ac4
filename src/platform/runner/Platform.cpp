#include "platform/runner/Platform.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {

// Until the input, physics, audio and render layers are wired in, every run is headless.
class HeadlessPlatform : public Platform {
public:
    void AddServices(Engine&) override {}
    ScriptHooks Hooks() override { return {}; }
};

}  // namespace

std::unique_ptr<Platform> CreatePlatform(Engine&, const Options&) {
    return std::make_unique<HeadlessPlatform>();
}

}  // namespace engine
