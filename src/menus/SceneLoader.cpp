#include "menus/SceneLoader.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

void SceneLoader::LoadScene(const std::string& name) {
    StartCoroutine(Load(name));
}

engine::Routine SceneLoader::Load(std::string name) {
    auto op = engine::Engine::Current().LoadSceneAsync(name);
    // An unknown scene is done at once (the engine logs it) and the menu stays.
    while (!op->isDone) {
        if (loadingBar) loadingBar->fillAmount = op->progress;
        co_await engine::NextFrame();
    }
}

const engine::NameTable* SceneLoader::Names() const {
    static const auto table =
        engine::NameTable::Of<SceneLoader>([](auto& t) { t.Message("LoadScene", &SceneLoader::LoadScene); });
    return &table;
}
