#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>

#include <fmt/format.h>

namespace engine {

namespace {
Engine* current = nullptr;
constexpr double kTimeEpsilon = 1e-5;
constexpr int kAsyncLoadFrames = 4;  // frames an asynchronous load reports progress before switching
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
    for (auto& phase : phases)
        for (Service* s : phase)
            s->OnQuit();
    for (auto& phase : phases)
        phase.clear();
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
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtimeSinceStartup += dt;
    ++t.frameCount;

    ApplyPendingLoad();                          // 1
    RunServices(ServicePhase::BeforeInput, dt);  // 2
    RunServices(ServicePhase::Input, dt);
    RunServices(ServicePhase::Ui, dt);
    RunStarts();                                             // 3
    RunFixedSteps();                                         // 4
    ForEachLive(kUpdate, [](Behaviour& b) { b.Update(); });  // 5
    RunServices(ServicePhase::Update, t.deltaTime);
    scheduler.ResumeDue(t.time, t.unscaledTime, t.frameCount);  // 6
    RunDelayedCalls();
    ForEachLive(kLate, [](Behaviour& b) { b.LateUpdate(); });  // 7
    RunServices(ServicePhase::LateUpdate, t.deltaTime);
    RunServices(ServicePhase::Render, dt);  // 8
    scheduler.ResumeEndOfFrame();           // 9
    RunDeferredDestroys();                  // 10
    FreeGraveyard();
    RunServices(ServicePhase::EndOfFrame, dt);  // 11
}

void Engine::AdoptService(std::unique_ptr<Service> s) {
    phases[static_cast<int>(s->Phase())].push_back(s.get());
    services.push_back(std::move(s));
}

void Engine::RunServices(ServicePhase phase, float dt) {
    // A service added while its phase runs (Require from a hook) waits for the next frame.
    auto& list = phases[static_cast<int>(phase)];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        list[i]->Run(dt);
}

template <class Hook>
void Engine::ForEachLive(HookList list, Hook hook) {
    // Behaviours added meanwhile are not started yet, so the size read once is enough.
    std::vector<Behaviour*>& v = hookLists[list];
    const size_t n = v.size();
    constexpr size_t kAhead = 4;  // behaviours lie all over the heap: ask for the next ones early
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(v[i + kAhead]);
        Behaviour* b = v[i];
        if (b && b->live && b->started) hook(*b);
    }
}

void Engine::Register(Behaviour& b) {
    for (int l = 0; l < kHookLists; ++l) {
        if (!(b.hooks & (1 << l))) continue;
        b.slots[l] = static_cast<int>(hookLists[l].size());
        hookLists[l].push_back(&b);
    }
}

size_t Engine::HookListed(uint8_t hookBit) const {
    size_t n = 0;
    for (int l = 0; l < kHookLists; ++l)
        if (hookBit & (1 << l))
            n += hookLists[l].size() -
                 static_cast<size_t>(std::count(hookLists[l].begin(), hookLists[l].end(), nullptr));
    return n;
}

void Engine::Unregister(Behaviour& b) {
    for (int l = 0; l < kHookLists; ++l) {
        int slot = b.slots[l];
        auto& v = hookLists[l];
        if (slot >= 0 && static_cast<size_t>(slot) < v.size() && v[static_cast<size_t>(slot)] == &b) {
            v[static_cast<size_t>(slot)] = nullptr;
            ++holes;
        }
        b.slots[l] = -1;
    }
}

void Engine::RunStarts() {
    auto batch = std::move(pendingStart);
    pendingStart.clear();
    for (auto& ref : batch) {
        Behaviour* b = ref.get();
        if (b && b->live && !b->started) {
            b->started = true;
            b->Start();
        }
    }
}

void Engine::RunFixedSteps() {
    TimeState& t = timeState;
    t.fixedAccumulator += t.deltaTime;
    const float frameDelta = t.deltaTime;
    while (t.fixedAccumulator + kTimeEpsilon >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.inFixedStep = true;
        t.deltaTime = t.fixedDeltaTime;
        ForEachLive(kFixed, [](Behaviour& b) { b.FixedUpdate(); });
        RunServices(ServicePhase::FixedStep, t.fixedDeltaTime);
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Engine::RunDelayedCalls() {
    const double now = timeState.time + kTimeEpsilon;
    const uint64_t batchEnd = delayedOrder;  // calls scheduled while running wait for later
    for (;;) {
        // Earliest due first; calls may cancel or add others, so search afresh each time.
        auto best = delayedCalls.end();
        for (auto it = delayedCalls.begin(); it != delayedCalls.end(); ++it) {
            if (it->due > now || it->order >= batchEnd) continue;
            if (best == delayedCalls.end() || it->due < best->due ||
                (it->due == best->due && it->order < best->order))
                best = it;
        }
        if (best == delayedCalls.end()) break;
        DelayedCall call = *best;
        delayedCalls.erase(best);
        if (!call.life->alive) continue;
        if (call.repeat > 0)
            delayedCalls.push_back(
                {call.owner, call.life, call.name, call.due + call.repeat, call.repeat, delayedOrder++});
        const NameTable* names = call.owner->Names();
        const auto* entry = names ? names->Find(call.name, NameTable::Kind::Message) : nullptr;
        if (!entry) {
            Debug::LogWarning(fmt::format("Trying to Invoke method: {}.{} couldn't be called.",
                                          call.owner->TypeName(), call.name));
            continue;
        }
        entry->call(*call.owner, MessageArg{});
    }
}

void Engine::RunDeferredDestroys() {
    const double now = timeState.time + kTimeEpsilon;
    auto due = [now](const DelayedDestroy& d) { return d.due <= now; };
    std::vector<DelayedDestroy> batch;
    for (auto& d : delayedDestroys)
        if (due(d)) batch.push_back(d);
    std::erase_if(delayedDestroys, due);
    for (auto& d : batch) {
        if (!d.life->alive) continue;
        if (d.isObject)
            KillObject(*static_cast<GameObject*>(d.target));
        else
            KillComponent(*static_cast<Component*>(d.target));
    }
    if (holes > 0) {
        for (int l = 0; l < kHookLists; ++l) {
            std::erase(hookLists[l], nullptr);
            for (size_t i = 0; i < hookLists[l].size(); ++i)
                hookLists[l][i]->slots[l] = static_cast<int>(i);
        }
        holes = 0;
    }
}

// ---------------------------------------------------------------- lifecycle

void Engine::OnComponentAttached(GameObject& o, Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    if (buildDepth > 0) {
        built.emplace_back(&o);  // woken with the rest of the build
        return;
    }
    if (o.activeInHierarchy()) WakeBehaviour(*b);
}

void Engine::WakeBehaviour(Behaviour& b) {
    Ref<Behaviour> ref(&b);
    if (!b.awoken) {
        b.awoken = true;
        Register(b);
        b.Awake();
        if (!ref) return;  // destroyed itself (a duplicate singleton)
    }
    if (b.enabledFlag && !b.live && b.gameObject().activeInHierarchy()) GoLive(b);
}

void Engine::GoLive(Behaviour& b) {
    if (b.live || b.destroyed) return;
    b.live = true;
    if (!b.started) pendingStart.emplace_back(&b);
    b.OnEnable();
}

void Engine::GoDormant(Behaviour& b) {
    if (!b.live) return;
    b.live = false;
    b.OnDisable();
}

void Engine::PropagateActive(GameObject& o, bool parentActive) {
    if (o.destroyed) return;
    bool now = parentActive && o.activeSelfFlag;
    if (now == o.activeInHierarchyFlag) return;
    o.activeInHierarchyFlag = now;
    Ref<GameObject> self(&o);
    std::vector<Ref<Behaviour>> list;
    for (auto& c : o.components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    if (now) {
        if (buildDepth > 0) {
            built.emplace_back(&o);
        } else {
            for (auto& r : list)
                if (r && o.activeInHierarchyFlag) WakeBehaviour(*r);
        }
    } else {
        for (auto& r : list) {
            if (!r) continue;
            GoDormant(*r);
            if (r) scheduler.StopAll(*r);  // deactivation stops routines; they never resume
        }
    }
    if (!self) return;
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : o.transform().Children())
        kids.emplace_back(&t->gameObject());
    for (auto& k : kids)
        if (k && self) PropagateActive(*k, self->activeInHierarchyFlag);
}

void Engine::BeginBuild() {
    ++buildDepth;
}

void Engine::EndBuild() {
    if (--buildDepth > 0) return;
    auto objects = std::move(built);
    built.clear();
    auto behavioursOf = [](GameObject& o) {
        std::vector<Ref<Behaviour>> list;
        for (auto& c : o.components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
        return list;
    };
    // Every Awake of the new tree, then every OnEnable, so builders' fields are all set first.
    for (auto& ref : objects) {
        if (!ref || !ref->activeInHierarchy()) continue;
        for (auto& b : behavioursOf(*ref)) {
            if (!b || b->awoken || !ref || !ref->activeInHierarchy()) continue;
            b->awoken = true;
            Register(*b);
            b->Awake();
        }
    }
    for (auto& ref : objects) {
        if (!ref || !ref->activeInHierarchy()) continue;
        for (auto& b : behavioursOf(*ref))
            if (b && b->awoken && b->enabledFlag && ref && ref->activeInHierarchy()) GoLive(*b);
    }
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : *active;
    return scene.CreateObject(std::move(name), parent);
}

GameObject& Engine::Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    GameObject* made = nullptr;
    Build([&] {
        GameObject& root = CreateObject(t.name, parent);
        root.transform().SetPosition(position);
        root.transform().SetRotation(rotation);
        if (t.build) t.build(root);
        made = &root;
    });
    return *made;
}

void Engine::Destroy(GameObject& o, float delay) {
    delayedDestroys.push_back({&o, o.Life(), true, timeState.time + std::max(0.0f, delay)});
}

void Engine::Destroy(Component& c, float delay) {
    if (dynamic_cast<Transform*>(&c)) {
        Debug::LogError(
            "Destroying the Transform component is not permitted; destroy the GameObject instead");
        return;
    }
    delayedDestroys.push_back({&c, c.Life(), false, timeState.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(GameObject& o) {
    if (o.IsAlive() && !o.destroyed) KillObject(o);
}

void Engine::DestroyImmediate(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        Debug::LogError(
            "Destroying the Transform component is not permitted; destroy the GameObject instead");
        return;
    }
    if (c.IsAlive()) KillComponent(c);
}

void Engine::KillComponent(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->destroyed) return;
        GoDormant(*b);
        scheduler.StopAll(*b);
        b->destroyed = true;
        if (b->awoken) b->OnDestroy();
        Unregister(*b);
    }
    c.MarkDead();
    c.gameObject().RemoveComponent(c);
}

void Engine::KillObject(GameObject& o) {
    if (o.destroyed) return;
    // The whole subtree, parents before children: hooks first, then the handles go null.
    std::vector<GameObject*> tree;
    Walk(o.transform(), [&](GameObject& g) { tree.push_back(&g); });
    for (GameObject* g : tree)
        g->destroyed = true;
    for (GameObject* g : tree)
        for (auto& c : g->components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed) {
                GoDormant(*b);
                scheduler.StopAll(*b);
            }
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->components.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(g->components[i].get()); b && !b->destroyed) {
                b->destroyed = true;
                if (b->awoken) b->OnDestroy();
                Unregister(*b);
            }
    o.transform().DetachFromParent();
    for (GameObject* g : tree) {
        for (auto& c : g->components)
            c->MarkDead();
        g->MarkDead();
        graveyard.push_back(g->scene().Take(*g));
    }
}

void Engine::FreeGraveyard() {
    // Memory of destroyed objects goes only here, outside every walk over them.
    graveyard.clear();
    componentGraveyard.clear();
}

void Engine::OnObjectCreated(GameObject& o) {
    if (buildDepth > 0) built.emplace_back(&o);
}

void Engine::MoveToScene(GameObject& root, Scene& to) {
    Scene& from = root.scene();
    if (&from == &to) return;
    std::vector<GameObject*> tree;
    Walk(root.transform(), [&](GameObject& g) { tree.push_back(&g); });
    bool isRoot = root.transform().parent() == nullptr;
    if (isRoot) {
        from.RemoveRoot(root);
        to.AddRoot(root);
    }
    for (GameObject* g : tree)
        to.Adopt(from.Take(*g));
}

void Engine::DontDestroyOnLoad(GameObject& o) {
    GameObject& root = o.transform().root().gameObject();
    MoveToScene(root, *persistent);
}

namespace {
bool PathMatches(const GameObject& o, std::string_view path) {
    // "A/B/C": an object named C whose parent is B whose parent is A.
    const Transform* t = &o.transform();
    while (!path.empty()) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject().name != last) return false;
        t = t->parent();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    }
    return true;
}
}  // namespace

GameObject* Engine::Find(std::string_view nameOrPath) const {
    bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (found || !o.activeInHierarchy() || !PathMatches(o, nameOrPath)) return;
        if (fromRoot) {
            size_t depth = static_cast<size_t>(std::count(nameOrPath.begin(), nameOrPath.end(), '/'));
            const Transform* t = &o.transform();
            for (size_t i = 0; i < depth && t; ++i)
                t = t->parent();
            if (!t || t->parent()) return;
        }
        found = &o;
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy() && o.tag == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag == tag) out.push_back(&o);
    });
    return out;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    if (!sceneBuilders.count(name)) sceneOrder.push_back(name);
    sceneBuilders[name] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return sceneBuilders.count(std::string(name)) > 0;
}

std::vector<std::string> Engine::SceneNames() const {
    return sceneOrder;
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError(
            fmt::format("Scene '{}' couldn't be loaded because it has not been registered", name));
        return false;
    }
    pendingLoad = name;
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!LoadScene(name)) {
        op->isDone = true;
        return op;
    }
    pendingLoad.clear();
    pendingAsync = op;
    asyncFramesLeft = kAsyncLoadFrames;
    return op;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError(
            fmt::format("Scene '{}' couldn't be loaded because it has not been registered", name));
        return false;
    }
    SwitchTo(name);
    return true;
}

void Engine::ApplyPendingLoad() {
    if (pendingAsync) {
        auto op = pendingAsync;
        if (asyncFramesLeft > 0) {
            --asyncFramesLeft;
            op->progress = 0.9f * static_cast<float>(kAsyncLoadFrames - asyncFramesLeft) / kAsyncLoadFrames;
            return;
        }
        if (!op->allowSceneActivation) return;
        pendingAsync.reset();
        SwitchTo(op->sceneName);
        op->progress = 1;
        op->isDone = true;
        return;
    }
    if (!pendingLoad.empty()) {
        std::string name = std::move(pendingLoad);
        pendingLoad.clear();
        SwitchTo(name);
    }
}

void Engine::UnloadScene(Scene& s) {
    auto roots = s.RootObjects();
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) KillObject(*r);
}

void Engine::SwitchTo(const std::string& name) {
    for (auto& phase : phases)
        for (Service* s : phase)
            s->OnSceneLoad();
    UnloadScene(*active);
    FreeGraveyard();
    active = std::make_unique<Scene>(name);
    timeState.levelLoadTime = timeState.time;
    const SceneBuilder& builder = sceneBuilders.at(name);
    Build([&] { builder(*active); });
}

}  // namespace engine
