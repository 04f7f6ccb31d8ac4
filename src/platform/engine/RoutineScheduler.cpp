/*
 * Runs coroutines on behalf of behaviours. Start takes over the handle, runs the body to its first
 * wait and keeps its state in a list; ResumeDue and ResumeEndOfFrame walk that list and hand the
 * routines whose wait is over to Resume. Finishing or stopping a routine leaves its entry in place
 * and sets dirty. Compact erases dead entries once a walk has ended.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;  // float steps summed in double: 2.1 s is 126 frames of 1/60
}

RoutineScheduler::~RoutineScheduler() = default;

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string name) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    h.promise().state = s.get();
    s->owner = &owner;
    s->ownerLife = owner.Life();
    s->name = std::move(name);
    // Listed before it first runs, so a StopAll or StopNamed made by the body itself finds it.
    routines.push_back(s);
    Resume(s);
    return Coroutine(s);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done || s->stopped) return;
    s->wait = WaitKind::None;
    // While this is set, Stop only marks the routine: a coroutine's frame may be destroyed only
    // while it is suspended.
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) {
        Finish(*s);
    } else if (s->stopped) {
        // Stopped from inside itself: its frame could only go once it had suspended.
        s->handle.destroy();
        s->handle = {};
    }
}

void RoutineScheduler::Finish(RoutineState& s) {
    s.done = true;
    s.handle.destroy();
    s.handle = {};
    s.child.reset();
    s.until = nullptr;
    dirty = true;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done || s->stopped) return;
    // Marked before the frame goes, so a Stop made by a destructor of the body's locals returns at
    // once.
    s->stopped = true;
    s->child.reset();
    s->until = nullptr;
    if (!s->running) {
        s->handle.destroy();
        s->handle = {};
    }
    dirty = true;
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->owner == &owner) Stop(routines[i]);
}

void RoutineScheduler::StopNamed(const Behaviour& owner, const std::string& name) {
    for (size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->owner == &owner && routines[i]->name == name) Stop(routines[i]);
}

// Dead entries stay listed until Compact, so the flags decide here; Count() includes them.
int RoutineScheduler::CountFor(const Behaviour& owner) const {
    int n = 0;
    for (const auto& s : routines)
        if (s->owner == &owner && !s->done && !s->stopped) ++n;
    return n;
}

void RoutineScheduler::ResumeDue(double time, double realtime, int frame) {
    // Routines started while this runs wait at least for the next frame; they are appended
    // past `n` and removal waits for Compact, so indices stay good.
    const size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = routines[i].get();
        // With waitFrame 10, a routine is passed over in frame 10 and looked at from frame 11 on.
        if (s->done || s->stopped || s->waitFrame >= frame) continue;
        bool due = false;
        switch (s->wait) {
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::Seconds:
                due = time + kTimeEpsilon >= s->wakeTime;
                break;
            case WaitKind::SecondsRealtime:
                due = realtime + kTimeEpsilon >= s->wakeTime;
                break;
            case WaitKind::Until:
                due = !s->until || s->until();
                break;
            case WaitKind::Child:
                // A stopped child frees its parent just as a finished one does. A parent listed
                // before its child notices only on the next walk.
                due = !s->child || s->child->done || s->child->stopped;
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::None:
                break;
        }
        if (due) Resume(routines[i]);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = routines[i].get();
        // There is no waitFrame test, so a wait begun earlier in this frame ends here. One begun
        // during this walk by a listed routine holds until the next call.
        if (!s->done && !s->stopped && s->wait == WaitKind::EndOfFrame) Resume(routines[i]);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty) return;
    dirty = false;
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const auto& s) { return (s->done || s->stopped) && !s->running; }),
                   routines.end());
}

}  // namespace engine
