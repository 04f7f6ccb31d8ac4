/*
 * Carries out script commands when their time comes. An index moves forward through the
 * time-ordered list, so each command is started once, and several may run in one frame. Input
 * commands go through hooks, while the others act on the engine, its objects or its services
 * directly. A command that cannot be carried out is logged with its script line, and playback goes
 * on.
 */
#include "platform/runner/ScriptPlayer.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/system/Clock.h"

namespace engine {

// The commands must already be in time order: playback stops at the first one not yet due, and
// LastCommandTime reads the last element.
ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> cmds, std::string file, ScriptHooks h)
    : commands(std::move(cmds)), fileName(std::move(file)), hooks(std::move(h)) {}

void ScriptPlayer::Run(float /*dt*/) {
    // The small allowance absorbs rounding in summed frame times; without it a clock at 0.9999999
    // would put off an "at 1" command by a frame.
    const double now = Engine::Current().time().unscaledTime + 1e-6;
    // With commands at 1, 1 and 2 seconds, the frame at 1 runs the first two and leaves `next` on
    // the third. The index moves on before the command runs.
    while (next < commands.size() && commands[next].at <= now)
        Run(commands[next++]);
}

void ScriptPlayer::Problem(const ScriptCommand& c, const std::string& what) {
    Debug::LogError(fmt::format("{}:{}: {}", fileName, c.line, what));
}

void ScriptPlayer::Run(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    Engine& e = Engine::Current();
    // Looks the path up when the command runs, not when the script loads, and reports a miss
    // itself, so callers just skip a null.
    auto find = [&]() -> GameObject* {
        GameObject* o = e.Find(c.path);
        if (!o) Problem(c, fmt::format("no active object at '{}'", c.path));
        return o;
    };
    // Calling an empty std::function throws, so each hook is tested first and its absence ends up
    // here.
    auto missing = [&](const char* what) {
        Problem(c, fmt::format("{} is not available in this run", what));
    };
    switch (c.kind) {
        case K::Click:
            if (GameObject* o = find()) {
                if (!hooks.click)
                    missing("clicking");
                else if (!hooks.click(*o))
                    Problem(c, fmt::format("'{}' is not an interactable button", c.path));
            }
            break;
        case K::Key:
            hooks.key ? hooks.key(c.name) : missing("key input");
            break;
        case K::Hold:
            hooks.hold ? hooks.hold(c.name, c.value) : missing("key input");
            break;
        case K::Axis:
            hooks.axis ? hooks.axis(c.name, c.value) : missing("axis input");
            break;
        case K::TouchDrag:
            hooks.touchDrag ? hooks.touchDrag(c.x, c.y, c.dx, c.dy, c.seconds) : missing("touch input");
            break;
        case K::Tap:
            hooks.tap ? hooks.tap(c.x, c.y) : missing("touch input");
            break;
        case K::MouseClick:
            hooks.mouseClick ? hooks.mouseClick(c.x, c.y) : missing("mouse input");
            break;
        case K::Send:
            if (GameObject* o = find()) {
                // Sends the double rather than the rounded float in `value`. An answer of 0 is
                // reported, so a misspelt message shows in the log.
                int answered = c.hasValue ? o->SendMessage(c.name, c.number) : o->SendMessage(c.name);
                if (answered == 0) Problem(c, fmt::format("nothing on '{}' answers '{}'", c.path, c.name));
            }
            break;
        case K::Teleport:
            if (GameObject* o = find()) o->transform().SetPosition(c.position);
            break;
        case K::TimeScale:
            // A scale of 0 does not stall the script, because due times are compared with unscaled
            // time.
            Time::SetTimeScale(c.value);
            break;
        case K::Clock:
            if (auto* clock = e.GetService<Clock>())
                clock->Advance(c.clockSeconds);
            else
                missing("the clock");
            break;
        case K::Quit:
            // This does not break the loop that plays due commands, so later ones due in the same
            // frame are still carried out.
            e.Quit();
            break;
    }
}

}  // namespace engine
