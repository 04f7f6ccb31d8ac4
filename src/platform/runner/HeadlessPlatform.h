// A run with no window, no GL and no sound device: scripted input, the render service that
// draws nothing, the UI (so scripted touches reach the buttons), silent audio and physics.
#pragma once

#include <memory>

#include "platform/runner/Platform.h"

namespace engine {

class Input;
class ScriptedInputSource;

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const Options& options);
    ~HeadlessPlatform() override;

    void AddServices(Engine& e) override;
    ScriptHooks Hooks() override;

    // The script's input hooks over a scripted source; shared with the windowed platform,
    // which takes scripts too.
    static ScriptHooks HooksFor(ScriptedInputSource& source);

private:
    std::unique_ptr<Input> input;  // made early so the hooks can point at its source
    ScriptedInputSource* script = nullptr;
    int width, height;
};

}  // namespace engine
