#include "services/RemoteSettingsManager.h"

#include "platform/engine/Engine.h"

void RemoteSettingsManager::Awake() {
    // The first scene comes back whenever the player returns to it; its copy must go at once,
    // before any of its hooks run.
    if (Instance && Instance.get() != this) {
        engine::Engine::Current().DestroyImmediate(gameObject());
        return;
    }
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
    Instance = this;
}
