// Plays a script during a run: each command runs in the first frame at or after its time
// (unscaled seconds since the run began, so a paused game still follows the script). Input
// commands go to hooks the bootstrap connects to the input, joystick and UI layers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Service.h"
#include "platform/runner/Script.h"

namespace engine {

class GameObject;

struct ScriptHooks {
    std::function<bool(GameObject&)> click;  // false: not a clickable button
    std::function<void(const std::string& key)> key;
    std::function<void(const std::string& key, float seconds)> hold;
    std::function<void(const std::string& axis, float value)> axis;
    std::function<void(float x, float y, float dx, float dy, float seconds)> touchDrag;
    std::function<void(float x, float y)> tap;         // a finger, down and up
    std::function<void(float x, float y)> mouseClick;  // a real mouse's left button
};

class ScriptPlayer : public Service {
public:
    ScriptPlayer(std::vector<ScriptCommand> commands, std::string fileName, ScriptHooks hooks);

    ServicePhase Phase() const override { return ServicePhase::BeforeInput; }
    void Run(float dt) override;
    bool Finished() const { return next >= commands.size(); }
    double LastCommandTime() const { return commands.empty() ? 0 : commands.back().at; }

private:
    void Run(const ScriptCommand& c);
    void Problem(const ScriptCommand& c, const std::string& what);

    std::vector<ScriptCommand> commands;
    std::string fileName;
    ScriptHooks hooks;
    size_t next = 0;
};

}  // namespace engine
