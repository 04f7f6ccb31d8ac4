/*
 * Drives the frame and takes the engine down at its end. Frame first advances the clocks, which
 * the later steps read, then runs services, hooks, routines and delayed calls in a fixed order.
 * Work queued for starting or destroying is moved to a batch before it runs, so hooks can queue
 * more without disturbing the walk. Live engines form a chain through previous, with current at
 * its head.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>

#include <fmt/format.h>

namespace engine {

namespace {
Engine* current = nullptr;
// Slack for rounding in summed times, so that what is due now does not slip to the next frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Engine::Engine(EngineConfig cfg) : config(cfg), rng(cfg.seed), previous(current) {
    current = this;
    logBook.echoToStderr = cfg.echoLog;
    active = std::make_unique<Scene>("");
    persistent = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
    // What this engine's objects and services do as they end reaches this engine, even when
    // an engine made after it is the current one.
    Engine* const outer = current;
    current = this;
    // Scene objects go first: their OnDestroy may still use the services.
    UnloadScene(*active);
    UnloadScene(*persistent);
    FreeGraveyard();
    // Every service hears OnQuit before the first is freed, so one may still use another there.
    for (auto& phase : phases)
        for (Service* s : phase)
            s->OnQuit();
    for (auto& phase : phases)
        phase.clear();
    // The last added goes first, so a service outlives those added after it.
    while (!services.empty())
        services.pop_back();
    serviceIndex.clear();
    locals.clear();
    // Engines need not end in the order they began: take this one out of the chain wherever
    // it is, so the current engine is always a live one.
    if (outer == this) {
        current = previous;
    } else {
        current = outer;
        // With A, B and C made in that order, ending B finds C pointing at it and links C to A.
        for (Engine* e = current; e; e = e->previous)
            if (e->previous == this) {
                e->previous = previous;
                break;
            }
    }
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

Engine* Engine::CurrentOrNull() {
    return current;
}

// ---------------------------------------------------------------- frame

void Engine::Frame(float dt) {
    assert(current == this);
    TimeState& t = timeState;
    t.unscaledDeltaTime = dt;
    // The cap comes before the scale: a dt of 0.5 at scale 2 gives about 0.667, while the unscaled
    // clocks take the full 0.5.
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtimeSinceStartup += dt;
    ++t.frameCount;

    ApplyPendingLoad();                          // 1
    RunServices(ServicePhase::BeforeInput, dt);  // 2
    RunServices(ServicePhase::Input, dt);
    RunServices(ServicePhase::Ui, dt);
    RunStarts();                                                                  // 3
    RunFixedSteps();                                                              // 4
    hookLists.ForEachLive(HookLists::kUpdate, [](Behaviour& b) { b.Update(); });  // 5
    RunServices(ServicePhase::Update, t.deltaTime);
    scheduler.ResumeDue(t.time, t.unscaledTime, t.frameCount);  // 6
    delayedCalls.RunDue(t.time + kTimeEpsilon);
    hookLists.ForEachLive(HookLists::kLate, [](Behaviour& b) { b.LateUpdate(); });  // 7
    RunServices(ServicePhase::LateUpdate, t.deltaTime);
    RunServices(ServicePhase::Render, dt);  // 8
    scheduler.ResumeEndOfFrame();           // 9
    RunDeferredDestroys();                  // 10
    // Killed objects keep their memory until here, after the frame's hooks and routines.
    FreeGraveyard();
    RunServices(ServicePhase::EndOfFrame, dt);  // 11
    heapRoom.Frame();
}

void Engine::AdoptService(std::unique_ptr<Service> s) {
    // The raw pointer is taken first, as the move below empties s.
    phases[static_cast<int>(s->Phase())].push_back(s.get());
    services.push_back(std::move(s));
}

void Engine::RunServices(ServicePhase phase, float dt) {
    // A service added while its phase runs (Require from a hook) waits for the next frame.
    auto& list = phases[static_cast<int>(phase)];
    const size_t n = list.size();
    // An index stays good if an added service makes the list reallocate.
    for (size_t i = 0; i < n; ++i)
        list[i]->Run(dt);
}

void Engine::RunStarts() {
    auto batch = std::move(pendingStart);
    pendingStart.clear();
    for (auto& ref : batch) {
        Behaviour* b = ref.get();
        // Checked only now, since an earlier Start in the batch can change this one's state.
        if (b && b->live && !b->started) {
            // Set before the call, so being queued again during Start cannot run it twice.
            b->started = true;
            b->Start();
        }
    }
}

void Engine::RunFixedSteps() {
    TimeState& t = timeState;
    t.fixedAccumulator += t.deltaTime;
    const float frameDelta = t.deltaTime;
    // Whole steps only, the rest is carried over: 0.05 s at a step of 0.02 runs two and leaves
    // 0.01.
    while (t.fixedAccumulator + kTimeEpsilon >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.inFixedStep = true;
        // Hooks that read deltaTime see the step's length; the frame's own value returns after
        // each step.
        t.deltaTime = t.fixedDeltaTime;
        RunServices(ServicePhase::FixedUpdate, t.fixedDeltaTime);
        hookLists.ForEachLive(HookLists::kFixed, [](Behaviour& b) { b.FixedUpdate(); });
        RunServices(ServicePhase::FixedStep, t.fixedDeltaTime);
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }
    // The slack can let a step run slightly early and leave a tiny negative, which is not carried
    // on.
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Engine::RunDeferredDestroys() {
    const double now = timeState.time + kTimeEpsilon;
    auto due = [now](const DelayedDestroy& d) { return d.due <= now; };
    std::vector<DelayedDestroy> batch;
    for (auto& d : delayedDestroys)
        if (due(d)) batch.push_back(d);
    // Erased before any kill, so a destroy queued by a hook waits for a later frame.
    std::erase_if(delayedDestroys, due);
    for (auto& d : batch) {
        // An earlier kill in the batch may have ended this target, as when an object was queued
        // twice.
        if (!d.life->alive) continue;
        if (d.isObject)
            KillObject(*static_cast<GameObject*>(d.target));
        else
            KillComponent(*static_cast<Component*>(d.target));
    }
    hookLists.CloseHoles();
}

}  // namespace engine
