// The input service: polls its sources at the start of every frame and holds the result.
// Register it once: `engine.AddService(std::make_unique<Input>())`, then add a source (an
// SdlInputSource in a window, a ScriptedInputSource when headless).
//
// Game code uses the short forms, which read the running engine's service:
//     if (engine::Input::GetKeyDown("escape")) ...
// With no Input service every key reads released, there are no touches and axes read 0.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Service.h"
#include "platform/input/InputListener.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/math/Vector3.h"

namespace engine {

class Behaviour;

class Input : public Service {
public:
    Input();
    ~Input() override;

    InputSource& AddSource(std::unique_ptr<InputSource> source);
    template <class T>
    T* FindSource() const {
        for (const auto& s : sources)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    InputState& state() { return frame; }
    const InputState& state() const { return frame; }

    // The owner's listener hears every frame while the owner is live; RemoveListener in
    // OnDisable. A destroyed owner is dropped on its own.
    void AddListener(Behaviour& owner, InputListener& listener);
    void RemoveListener(const Behaviour& owner);

    ServicePhase Phase() const override { return ServicePhase::Input; }
    void Run(float dt) override;

    // The running engine's service and its state, or null.
    static Input* Current();
    static InputState* State();

    // ---- short forms for the game ----
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool mouseIsTouch();      // the left button is a finger standing in for the mouse
    static Vector3 mousePosition();  // pixels from the bottom-left corner, z = 0
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetPadButton(std::string_view name);
    static bool GetPadButtonDown(std::string_view name);
    static bool GetPadButtonUp(std::string_view name);
    static Vector2 GetStick(Stick which);
    static float GetTrigger(Stick which);
    static float GetAxis(std::string_view name) { return VirtualAxes::GetAxis(name); }
    static int screenWidth();  // pixels; 1280 x 720 with no service
    static int screenHeight();

private:
    struct Listener {
        Ref<Behaviour> owner;
        InputListener* listener;  // the owner itself, seen through its other base
    };
    InputState frame;
    std::vector<std::unique_ptr<InputSource>> sources;
    std::vector<Listener> listeners;
};

}  // namespace engine
