/*
 * Prepares scripted input in the constructor and hands it to the engine with the other services in
 * AddServices. The runner may ask for Hooks before that, so the source has to exist from
 * construction on.
 */
#include "platform/runner/HeadlessPlatform.h"

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(const Options& o)
    : input(std::make_unique<Input>()), width(o.width), height(o.height) {
    auto source = std::make_unique<ScriptedInputSource>();
    // Taken before the move below, which leaves the local pointer null.
    script = source.get();
    script->SetScreenSize(width, height);
    input->AddSource(std::move(source));
}

HeadlessPlatform::~HeadlessPlatform() = default;

ScriptHooks HeadlessPlatform::HooksFor(ScriptedInputSource& source) {
    ScriptedInputSource* s = &source;  // owned by the engine's Input, which outlives the script
    ScriptHooks h;
    // A click goes straight to the Button, not through the input source, and reports false when
    // there is no button, the object is inactive or Click() declines.
    h.click = [](GameObject& o) {
        Button* b = o.GetComponent<Button>();
        return b && o.activeInHierarchy() && b->Click();
    };
    h.key = [s](const std::string& key) { s->Tap(key); };
    h.hold = [s](const std::string& key, float seconds) { s->Hold(key, seconds); };
    h.axis = [s](const std::string& axis, float value) { s->SetAxis(axis, value); };
    h.touchDrag = [s](float x, float y, float dx, float dy, float seconds) {
        s->TouchDrag(x, y, dx, dy, seconds);
    };
    h.tap = [s](float x, float y) { s->TapAt(x, y); };
    h.mouseClick = [s](float x, float y) { s->ClickAt(x, y); };
    return h;
}

ScriptHooks HeadlessPlatform::Hooks() {
    return HooksFor(*script);
}

void HeadlessPlatform::AddServices(Engine& e) {
    // Ownership moves to the engine, but the Input object stays where it is, so script and the
    // hooks still point at its source.
    if (input) e.AddService(std::move(input));
    auto& render = e.AddService(std::make_unique<RenderService>());
    render.SetScreenSize({width, height});
    e.AddService(std::make_unique<UiSystem>());
    e.AddService(Audio::Silent());
    e.AddService(std::make_unique<Physics>());
}

}  // namespace engine
