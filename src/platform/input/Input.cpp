/*
 * Runs the input step of a frame and answers the game's static queries from its result. Run clears
 * last frame's edges, lets the sources write into one shared InputState in the order they were
 * added, closes the frame and then tells the listeners. The static calls look up the running
 * engine's service each time and fall back to a neutral value when there is no engine or no Input
 * service.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"

namespace engine {

Input::Input() = default;
Input::~Input() = default;

InputSource& Input::AddSource(std::unique_ptr<InputSource> source) {
    sources.push_back(std::move(source));
    return *sources.back();
}

void Input::AddListener(Behaviour& owner, InputListener& listener) {
    // Dropping the old entry first keeps one listener per owner, so adding twice replaces the
    // listener instead of calling it twice a frame.
    RemoveListener(owner);
    listeners.push_back({Ref<Behaviour>(&owner), &listener});
}

void Input::RemoveListener(const Behaviour& owner) {
    std::erase_if(listeners, [&owner](const Listener& l) { return l.owner.get() == &owner; });
}

void Input::Run(float /*dt*/) {
    // The step's own dt is ignored: sources get unscaled time, so their timing does not follow the
    // game's time scale.
    const float dt = Engine::Current().time().unscaledDeltaTime;
    frame.BeginFrame();
    for (auto& s : sources)
        s->Poll(frame, dt);
    frame.EndFrame();
    // Owners that no longer exist go before the walk, so their raw listener pointers are not kept.
    std::erase_if(listeners, [](const Listener& l) { return !l.owner; });
    // A listener may add or remove listeners: walk a copy.
    auto batch = listeners;
    // The owner is checked again right before its call, because an earlier listener may have
    // destroyed or disabled it. One added during the walk is first called next frame; one removed
    // during it is still in the copy and is called this time if its owner is live and enabled.
    for (auto& l : batch)
        if (Behaviour* b = l.owner.get(); b && b->isActiveAndEnabled()) l.listener->OnInputPolled(frame);
}

Input* Input::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<Input>() : nullptr;
}

InputState* Input::State() {
    Input* in = Current();
    return in ? &in->frame : nullptr;
}

namespace {
std::string MouseKey(int button) {
    // Must match the names the sources press, such as "mouse 0" for the left button.
    return "mouse " + std::to_string(button);
}
}  // namespace

bool Input::GetKey(std::string_view name) {
    const InputState* s = State();
    return s && s->GetKey(name);
}
bool Input::GetKeyDown(std::string_view name) {
    const InputState* s = State();
    return s && s->GetKeyDown(name);
}
bool Input::GetKeyUp(std::string_view name) {
    const InputState* s = State();
    return s && s->GetKeyUp(name);
}
bool Input::anyKey() {
    const InputState* s = State();
    return s && s->anyKey();
}
bool Input::anyKeyDown() {
    const InputState* s = State();
    return s && s->anyKeyDown();
}
bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}
Vector3 Input::mousePosition() {
    const InputState* s = State();
    return s ? Vector3(s->mousePosition.x, s->mousePosition.y, 0) : Vector3();
}
bool Input::mouseIsTouch() {
    const InputState* s = State();
    return s && s->mouseFromTouch;
}

Vector2 Input::mouseScrollDelta() {
    const InputState* s = State();
    return s ? s->mouseScrollDelta : Vector2();
}
int Input::touchCount() {
    const InputState* s = State();
    return s ? s->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    const InputState* s = State();
    return s ? s->GetTouch(index) : Touch{};
}
bool Input::GetPadButton(std::string_view name) {
    const InputState* s = State();
    return s && s->GetPadButton(name);
}
bool Input::GetPadButtonDown(std::string_view name) {
    const InputState* s = State();
    return s && s->GetPadButtonDown(name);
}
bool Input::GetPadButtonUp(std::string_view name) {
    const InputState* s = State();
    return s && s->GetPadButtonUp(name);
}
Vector2 Input::GetStick(Stick which) {
    const InputState* s = State();
    return s ? s->GetStick(which) : Vector2();
}
float Input::GetTrigger(Stick which) {
    const InputState* s = State();
    return s ? s->GetTrigger(which) : 0.0f;
}
int Input::screenWidth() {
    const InputState* s = State();
    return s ? s->screenWidth : InputState::kDefaultWidth;
}
int Input::screenHeight() {
    const InputState* s = State();
    return s ? s->screenHeight : InputState::kDefaultHeight;
}

}  // namespace engine
