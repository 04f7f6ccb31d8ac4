// Timed routines as C++20 coroutines. A routine is a member function returning `Routine`
// that waits with co_await:
//
//     engine::Routine GameOver() {
//         co_await engine::WaitForSeconds(2.1f);  // scaled game time
//         ...
//     }
//     StartCoroutine(GameOver());
//
// Pass what a routine needs as parameters, never as lambda captures: parameters are copied
// into the coroutine frame, captures die with the temporary closure.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include "platform/engine/StdCompat.h"

#include "platform/engine/Object.h"

namespace engine {

class Behaviour;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;  // set when the scheduler takes the routine
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle); }
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

    // `co_await Child()` runs the child routine for the same owner and resumes when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, Child };

// The scheduler's record of one running routine.
struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    LifeHandle ownerLife;
    std::string name;  // the registered name it was started by, or empty
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    int waitFrame = 0;  // frame the wait began in: nothing wakes in that same frame
    std::function<bool()> until;
    std::shared_ptr<RoutineState> child;
    bool running = false;  // inside resume(): destroying the frame must wait
    bool stopped = false;
    bool done = false;
    ~RoutineState();
};

// A handle to a started routine, for StopCoroutine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    std::shared_ptr<RoutineState> Lock() const { return state.lock(); }

private:
    std::weak_ptr<RoutineState> state;
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after LateUpdate and rendering of this same frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, with the other routines (after Update).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the predicate holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.valid(); }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
