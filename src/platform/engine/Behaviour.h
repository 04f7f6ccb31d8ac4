// A component with logic: the hooks the engine calls, its routines and its named entries.
//
// Moments: Awake once when created (for a scene or template, after the whole tree is built),
// OnEnable each time it goes live (enabled on an active object), Start once before its first
// Update (in the first frame it is live), then FixedUpdate / Update / LateUpdate, OnDisable
// when it stops being live, OnDestroy when destroyed. Deactivating the object stops its
// routines; disabling only the component does not.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/NameTable.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return live; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Sent after the fixed step to the behaviours of both objects of a trigger overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // The names this class answers to; none by default.
    virtual const NameTable* Names() const { return nullptr; }
    bool Answers(std::string_view message) const;

    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(const std::string& name, const MessageArg& arg = {});
    void StopCoroutine(const Coroutine& c);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class HookLists;
    int slots[3] = {-1, -1, -1};  // places in the engine's FixedUpdate, Update and LateUpdate lists
    // The flags last: a subclass's first small field goes in the padding after them.
    bool enabledFlag = true;
    bool awoken = false;
    bool live = false;  // OnEnable called, OnDisable not yet
    bool started = false;
    bool destroyed = false;
    uint8_t hooks = kAllHooks;  // which per-frame lists it joins; set from its class when added

public:
    // The per-frame hooks a class overrides, read from its type. A class that inherits the
    // empty hook of Behaviour names it as a member of Behaviour; one that overrides it names it
    // as its own. A hook the class hides from us (private) counts as overridden.
    enum HookBits : uint8_t { kHookFixed = 1, kHookUpdate = 2, kHookLate = 4, kAllHooks = 7 };
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Plain = void (Behaviour::*)();
        uint8_t bits = 0;
        if constexpr (requires { &T::FixedUpdate; }) {
            if (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) bits |= kHookFixed;
        } else {
            bits |= kHookFixed;
        }
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), Plain>) bits |= kHookUpdate;
        } else {
            bits |= kHookUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), Plain>) bits |= kHookLate;
        } else {
            bits |= kHookLate;
        }
        return bits;
    }
};

}  // namespace engine
