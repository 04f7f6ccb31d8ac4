// The engine's scenes: the registry of builders, loads now, at the next frame or spread over
// frames, and the switch from one scene to the next.

#include "platform/engine/Engine.h"

#include <memory>

#include <fmt/format.h>

namespace {
constexpr int kAsyncLoadFrames = 4;  // frames an asynchronous load reports progress before switching
}  // namespace

namespace engine {

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    // A name registered again gets the new builder but keeps its place in the order.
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
    // The switch waits for ApplyPendingLoad, so the caller's objects are not torn down under it; a
    // later call before then replaces this name.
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
    // LoadScene served for the check and its error; the name it set must go, or a second switch
    // would follow the asynchronous one.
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
            // With 4 frames the calls report 0.225, 0.45, 0.675 and 0.9; the switch comes at the
            // fifth call or, later, once activation is allowed.
            op->progress = 0.9f * static_cast<float>(kAsyncLoadFrames - asyncFramesLeft) / kAsyncLoadFrames;
            return;
        }
        if (!op->allowSceneActivation) return;
        // Cleared before the switch, so a load asked for by the new scene's hooks is kept for the
        // next call.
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
    // An OnDestroy may destroy other roots, so handles are walked and the dead ones skipped.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) KillObject(*r);
}

void Engine::SwitchTo(const std::string& name) {
    for (auto& phase : phases)
        for (Service* s : phase)
            s->OnSceneLoad();
    // The old scene must still be active here: its objects reach their storage through active as
    // they die.
    UnloadScene(*active);
    FreeGraveyard();
    active = std::make_unique<Scene>(name);
    timeState.levelLoadTime = timeState.time;
    const SceneBuilder& builder = sceneBuilders.at(name);
    Build([&] { builder(*active); });
}

}  // namespace engine
