// The engine: time, scenes and their objects, the frame loop, routines, delayed calls, the
// random source, the debug log and the process services.
//
// One frame, Frame(dt):
//   1. apply a pending scene load
//   2. services of the phases before input, input and UI (the script, devices, widgets)
//   3. Start of components that went live since the last frame
//   4. fixed steps of fixedDeltaTime for the scaled time accumulated: FixedUpdate, then the
//      fixed-step services (physics steps and sends trigger enter/exit)
//   5. Update, then the update services
//   6. resume routines waiting for a frame, for seconds or for a condition; run due delayed calls
//   7. LateUpdate, then the late-update services
//   8. render services (nothing when headless)
//   9. resume routines waiting for the end of the frame
//  10. deferred destroys
//  11. end-of-frame services (the preference store commits this frame's changes)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/EventList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeapRoom.h"
#include "platform/engine/HookLists.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Service.h"
#include "platform/engine/SlotPool.h"
#include "platform/engine/Transform.h"
#include "platform/math/RandomSource.h"

namespace engine {

struct EngineConfig {
    uint64_t seed = 1;
    bool headless = true;
    bool echoLog = false;  // copy log lines to stderr
};

struct TimeState {
    float deltaTime = 0;  // scaled, after the 1/3 s cap; fixedDeltaTime inside FixedUpdate
    float unscaledDeltaTime = 0;
    double time = 0;  // scaled game time since start
    double unscaledTime = 0;
    double levelLoadTime = 0;  // game time when the active scene was loaded
    double realtimeSinceStartup = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    double fixedAccumulator = 0;
    bool inFixedStep = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine. Exactly one is live at a time (a test makes its own).
    static Engine& Current();
    static Engine* CurrentOrNull();

    void Frame(float dt);
    bool headless() const { return config.headless; }

    TimeState& time() { return timeState; }
    const TimeState& time() const { return timeState; }
    RandomSource& random() { return rng; }
    LogBook& log() { return logBook; }

    // ---- services ----
    // A service runs in the phase it declares, wherever it is added (see Service.h).
    template <class T>
    T& AddService(std::unique_ptr<T> s) {
        T& ref = *s;
        serviceIndex[std::type_index(typeid(T))] = s.get();
        AdoptService(std::move(s));
        return ref;
    }
    template <class T>
    T* GetService() const {
        auto it = serviceIndex.find(std::type_index(typeid(T)));
        return it == serviceIndex.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::unique_ptr<Service>>& Services() const { return services; }

    // Per-engine state a module keeps beside the scenes (a cache, the listeners of a callback):
    // made on first use and destroyed with this engine, so nothing of it outlives the engine.
    // Keyed by an address of T's own rather than its type id: two files' local types of one
    // name can share a type id's name, and under clang they then compare equal.
    template <class T>
    T& Local() {
        std::shared_ptr<void>& slot = locals[LocalKey<T>()];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // ---- scenes ----
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    // Takes effect at the start of the next frame. Returns false for an unknown scene.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads a scene now, outside the frame (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    Scene& activeScene() { return *active; }
    Scene& persistentScene() { return *persistent; }
    void DontDestroyOnLoad(GameObject& o);

    // Watched transforms (see Transform::Watch) that moved since the reader last cleared
    // the list.
    void NoteWatchedMove(Transform& t) { watchedMoves.emplace_back(&t); }
    std::vector<Ref<Transform>>& WatchedMoves() { return watchedMoves; }

    // ---- objects ----
    // A new object in the active scene, or in the parent's scene under parent.
    GameObject& CreateObject(ObjectName name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& t, const Vector3& position = {},
                            const Quaternion& rotation = Quaternion::identity(), Transform* parent = nullptr);
    // Runs fn with object wake-up deferred, then wakes every object created meanwhile:
    // every Awake first, then every OnEnable.
    template <class F>
    void Build(F&& fn) {
        BeginBuild();
        fn();
        EndBuild();
    }
    void Destroy(GameObject& o, float delay = 0);
    void Destroy(Component& c, float delay = 0);
    void DestroyImmediate(GameObject& o);
    void DestroyImmediate(Component& c);

    GameObject* Find(std::string_view nameOrPath) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject([&](GameObject& o) {
            if (found || (!includeInactive && !o.activeInHierarchy())) return;
            found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject& o) {
            if (!includeInactive && !o.activeInHierarchy()) return;
            o.ForEachComponent<T>([&](T& c) { out.push_back(&c); });
        });
        return out;
    }
    // Every object of the persistent and the active scene, depth first in hierarchy order.
    template <class F>
    void ForEachObject(F&& fn) const {
        for (const Scene* s : {persistent.get(), active.get()})
            for (GameObject* root : s->RootObjects())
                Walk(root->transform(), fn);
    }

    // The bytes of this engine's slots handed out (for memory figures that count an object by
    // its slot, not by the whole blocks slots come in).
    std::size_t SlotBytesOut() const;

    RoutineScheduler& routines() { return scheduler; }
    // How many live behaviours the frame walks for one hook (a Behaviour::HookBits value).
    size_t HookListed(uint8_t hookBit) const { return hookLists.Listed(hookBit); }

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    friend class Behaviour;
    friend class Component;
    friend class LifeHandle;
    friend class ObjectName;
    friend class GameObject;
    friend class Scene;
    friend class Transform;
    friend detail::ListRoom detail::TakeListRoom(std::size_t);

    template <class F>
    static void Walk(Transform& t, F&& fn) {
        fn(t.gameObject());
        for (size_t i = 0; i < t.Children().size(); ++i)
            Walk(*t.Children()[i], fn);
    }

    // Component lifecycle.
    void OnComponentAttached(GameObject& o, Component& c);
    void OnObjectCreated(GameObject& o);
    void WakeBehaviour(Behaviour& b);  // Awake if needed, then OnEnable if enabled
    void GoLive(Behaviour& b);
    void GoDormant(Behaviour& b);
    void PropagateActive(GameObject& o, bool parentActive);
    void BeginBuild();
    void EndBuild();
    void KillObject(GameObject& o);  // hooks + mark dead, memory freed later
    void KillComponent(Component& c);
    void FreeGraveyard();
    void UnloadScene(Scene& s);
    void ApplyPendingLoad();
    void MoveToScene(GameObject& root, Scene& to);
    void SwitchTo(const std::string& name);

    void AdoptService(std::unique_ptr<Service> s);
    void RunServices(ServicePhase phase, float dt);

    // Frame steps.
    void RunStarts();
    void RunFixedSteps();
    void RunDeferredDestroys();

    struct DelayedDestroy {
        Object* target;
        LifeHandle life;
        bool isObject;
        double due;
    };

    EngineConfig config;
    // First, so they outlive every object of the scenes and the graveyard below.
    NameTexts nameTexts;
    SlotPool objectSlots{sizeof(GameObject)};
    SlotPool lifeSlots{sizeof(ObjectLife)};
    SizedSlots componentSlots;
    // Component and child lists of one, two, four and five pointers after their 8-byte
    // header (an animal's body holds its four legs and its head; longer lists are few, and
    // a pool of them would leave most of its block empty).
    SlotPool listSlots[4] = {SlotPool(16, 8), SlotPool(24, 8), SlotPool(40, 8), SlotPool(48, 8)};
    LogBook logBook;
    TimeState timeState;
    RandomSource rng;
    std::vector<std::unique_ptr<Service>> services;  // in the order added, for their owners
    std::vector<Service*> phases[kServicePhases];    // the same, by declared phase
    std::unordered_map<std::type_index, Service*> serviceIndex;
    template <class T>
    static const void* LocalKey() {
        static const char key = 0;  // one per type, and one per file for a file's own types
        return &key;
    }
    std::unordered_map<const void*, std::shared_ptr<void>> locals;  // before the services go

    std::unordered_map<std::string, SceneBuilder> sceneBuilders;
    std::vector<std::string> sceneOrder;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::string pendingLoad;
    std::shared_ptr<AsyncOperation> pendingAsync;
    int asyncFramesLeft = 0;

    // A renderer or collider with no per-frame work costs the frame nothing.
    HookLists hookLists;
    std::vector<Ref<Behaviour>> pendingStart;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> built;
    std::vector<OwnedObject> graveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;
    DelayedCalls delayedCalls;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<Ref<Transform>> watchedMoves;
    RoutineScheduler scheduler;
    HeapRoom heapRoom;
    bool quitRequested = false;
    Engine* previous = nullptr;
};

// Short forms the game uses.
namespace Time {
inline float deltaTime() {
    return Engine::Current().time().deltaTime;
}
inline float unscaledDeltaTime() {
    return Engine::Current().time().unscaledDeltaTime;
}
inline float time() {
    return static_cast<float>(Engine::Current().time().time);
}
inline float unscaledTime() {
    return static_cast<float>(Engine::Current().time().unscaledTime);
}
inline float timeSinceLevelLoad() {
    const auto& t = Engine::Current().time();
    return static_cast<float>(t.time - t.levelLoadTime);
}
inline float realtimeSinceStartup() {
    return static_cast<float>(Engine::Current().time().realtimeSinceStartup);
}
inline float fixedDeltaTime() {
    return Engine::Current().time().fixedDeltaTime;
}
inline float timeScale() {
    return Engine::Current().time().timeScale;
}
inline void SetTimeScale(float s) {
    Engine::Current().time().timeScale = s < 0 ? 0 : s;
}
inline int frameCount() {
    return Engine::Current().time().frameCount;
}
}  // namespace Time

namespace Random {
inline int Range(int minInclusive, int maxExclusive) {
    return Engine::Current().random().Range(minInclusive, maxExclusive);
}
inline float Range(float minInclusive, float maxInclusive) {
    return Engine::Current().random().Range(minInclusive, maxInclusive);
}
inline float value() {
    return Engine::Current().random().Value();
}
inline Vector3 insideUnitSphere() {
    return Engine::Current().random().insideUnitSphere();
}
}  // namespace Random

inline GameObject& Instantiate(const Template& t, const Vector3& position = {},
                               const Quaternion& rotation = Quaternion::identity(),
                               Transform* parent = nullptr) {
    return Engine::Current().Instantiate(t, position, rotation, parent);
}
inline void Destroy(GameObject& o, float delay = 0) {
    Engine::Current().Destroy(o, delay);
}
inline void Destroy(Component& c, float delay = 0) {
    Engine::Current().Destroy(c, delay);
}

}  // namespace engine
