/*
 * Turns a behaviour's requests into calls on the current engine: going live or dormant, routines,
 * and calls by name after a delay. Routines and delayed calls are filed under this behaviour, so
 * the stop and cancel methods reach only its own. Routine names are looked up in the table from
 * Names(), which is null for a class that declares none.
 */
#include "platform/engine/Behaviour.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    // Before Awake or after destruction only the flag changes, and no hook is set off.
    if (!awoken || destroyed) return;
    Engine& e = Engine::Current();
    // Enabling on an inactive object just stores the flag, because going live needs both.
    if (value && gameObject().activeInHierarchy())
        e.GoLive(*this);
    else if (!value)
        e.GoDormant(*this);
}

bool Behaviour::Answers(std::string_view message) const {
    const NameTable* t = Names();
    return t && (t->Find(message, NameTable::Kind::Message) || t->Find(message, NameTable::Kind::Routine));
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // Tests the object and not enabled(), so a disabled component on an active object can still
    // start routines.
    if (destroyed || !gameObject().activeInHierarchy()) {
        Debug::LogWarning(fmt::format(
            "Coroutine couldn't be started because the game object '{}' is inactive!", gameObject().name));
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

Coroutine Behaviour::StartCoroutine(const std::string& name, const MessageArg& arg) {
    const NameTable* t = Names();
    const auto* entry = t ? t->Find(name, NameTable::Kind::Routine) : nullptr;
    if (!entry) {
        Debug::LogWarning(fmt::format("Coroutine '{}' couldn't be started: {} has no routine of that name",
                                      name, TypeName()));
        return {};
    }
    if (destroyed || !gameObject().activeInHierarchy()) {
        Debug::LogWarning(fmt::format(
            "Coroutine couldn't be started because the game object '{}' is inactive!", gameObject().name));
        return {};
    }
    // The routine is created only after both checks have passed, and the name goes along so that
    // StopCoroutine(name) can find it.
    return Engine::Current().routines().Start(*this, entry->start(*this, arg), name);
}

void Behaviour::StopCoroutine(const Coroutine& c) {
    Engine::Current().routines().Stop(c.Lock());
}

void Behaviour::StopCoroutine(const std::string& name) {
    Engine::Current().routines().StopNamed(*this, name);
}

void Behaviour::StopAllCoroutines() {
    Engine::Current().routines().StopAll(*this);
}

void Behaviour::Invoke(const std::string& name, float delay) {
    // A rate of 0 stands for a single call.
    InvokeRepeating(name, delay, 0);
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate) {
    Engine& e = Engine::Current();
    // Stored as a due time: at time 10 a delay of 2 gives 12. A negative delay is due at once, and
    // a negative rate becomes 0, a single call.
    e.delayedCalls.Schedule(*this, name, e.time().time + std::max(0.0f, delay), std::max(0.0f, rate));
}

void Behaviour::CancelInvoke() {
    Engine::Current().delayedCalls.Cancel(*this);
}

void Behaviour::CancelInvoke(const std::string& name) {
    Engine::Current().delayedCalls.Cancel(*this, name);
}

bool Behaviour::IsInvoking() const {
    return Engine::Current().delayedCalls.Has(*this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return Engine::Current().delayedCalls.Has(*this, name);
}

}  // namespace engine
