// Loads a scene in the background and shows how far it has come on a fill bar; the scene
// switches once the load is done.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
}

class SceneLoader : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<engine::Image> loadingBar;  // a filled image; optional

    void LoadScene(const std::string& name);

    const engine::NameTable* Names() const override;

private:
    engine::Routine Load(std::string name);
};
