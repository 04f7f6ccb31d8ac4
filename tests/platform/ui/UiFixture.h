// A headless engine with scripted input and the UI service, and builders for the widgets
// the tests tap: a canvas, and buttons that write their clicks, presses and releases into
// a journal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace testing_support {

class UiTest : public EngineTest {
protected:
    UiTest() {
        auto& input = engine().AddService(std::make_unique<engine::Input>());
        script = &static_cast<engine::ScriptedInputSource&>(
            input.AddSource(std::make_unique<engine::ScriptedInputSource>()));
        ui = &engine().AddService(std::make_unique<engine::UiSystem>());
    }

    void SetScreen(int width, int height) {
        script->SetScreenSize(width, height);
        Step();
    }

    engine::GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject& o = Create(name);
        o.AddComponent<engine::RectTransform>();
        o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
        return o;
    }

    // A box of `size` reference pixels with its bottom-left corner at `corner` of the canvas.
    engine::GameObject& MakeBox(engine::GameObject& parent, const std::string& name, engine::Vector2 corner,
                                engine::Vector2 size) {
        engine::GameObject& o = Create(name, &parent.transform());
        o.AddComponent<engine::RectTransform>().Place({0, 0}, corner, size);
        o.AddComponent<engine::Image>();
        return o;
    }

    engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vector2 corner,
                               engine::Vector2 size = {100, 100}) {
        auto& b = MakeBox(parent, name, corner, size).AddComponent<engine::Button>();
        b.onClick.AddListener([this, name] { journal.push_back(name + ".click"); });
        b.onPointerDown.AddListener([this, name] { journal.push_back(name + ".down"); });
        b.onPointerUp.AddListener([this, name] { journal.push_back(name + ".up"); });
        return b;
    }

    // A finger down and up at the screen point, and the frames for both to land.
    void Tap(float x, float y) {
        script->TapAt(x, y);
        Step(3);
    }

    engine::ScriptedInputSource* script = nullptr;
    engine::UiSystem* ui = nullptr;
    std::vector<std::string> journal;
};

}  // namespace testing_support
