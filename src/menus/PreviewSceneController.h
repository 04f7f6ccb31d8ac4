// The short scene before a hunt: waits waitForAds seconds (an interstitial may show), then
// loads the level the stored "playerLevel" names from `levels`.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

class SceneLoader;

namespace engine {
class Text;
}

class PreviewSceneController : public engine::Behaviour {
public:
    // Authored with the scene.
    float waitForAds = 5;                     // seconds before the level loads
    std::vector<std::string> levels;          // scene names; the last entry is never loaded from here
    engine::Ref<SceneLoader> sceneLoader;     // when set, the level loads through its bar
    engine::Ref<engine::Text> countdownText;  // shows the seconds left of the wait; optional

    // ---- run time ----
    int currentLevel = 0;  // index into levels
    float waitLeft = 0;    // seconds until the scheduled load

    void LoadGame();
    void WaitAds(bool wait);    // true: hold the level back; false: load it now
    void WaitAds(float delay);  // load it after delay seconds

    void Start() override;
    void Update() override;
    const engine::NameTable* Names() const override;
    void DumpState(DumpFields& out) const override;
};
