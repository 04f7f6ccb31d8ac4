/*
 * Suspends routines by writing what they wait for into their RoutineState; resuming them is left
 * to the scheduler. The awaiters go through Wait, which needs the promise's state set, so a
 * routine must be started before it first waits. Whichever of Routine or RoutineState holds the
 * handle destroys the coroutine frame.
 */
#include "platform/engine/Routine.h"

#include <cassert>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
RoutineState& StateOf(Routine::Handle h) {
    assert(h.promise().state && "a routine must be started with StartCoroutine before it waits");
    return *h.promise().state;
}
void Wait(Routine::Handle h, WaitKind kind, double wakeTime = 0) {
    RoutineState& s = StateOf(h);
    s.wait = kind;
    s.wakeTime = wakeTime;
    s.waitFrame = Engine::Current().time().frameCount;
}
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

bool Coroutine::IsRunning() const {
    auto s = state.lock();
    return s && !s->done && !s->stopped;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // At game time 10, a wait of 2.5 seconds gives a wake time of 12.5.
    Wait(h, WaitKind::Seconds, Engine::Current().time().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Wait(h, WaitKind::SecondsRealtime, Engine::Current().time().unscaledTime + seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    Wait(h, WaitKind::EndOfFrame);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Wait(h, WaitKind::NextFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    Wait(h, WaitKind::Until);
    StateOf(h).until = std::move(predicate);
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle h) {
    RoutineState& parent = StateOf(h);
    Coroutine c = Engine::Current().routines().Start(*parent.owner, std::move(child));
    auto cs = c.Lock();
    // Returning false resumes the parent without suspending it, and its wait record stays
    // untouched.
    if (!cs || cs->done || cs->stopped) return false;  // finished at once: carry on
    Wait(h, WaitKind::Child);
    // The Coroutine handle is weak, so this shared pointer keeps the child's record alive while
    // the parent waits.
    parent.child = std::move(cs);
    return true;
}

}  // namespace engine
