/*
 * Start settles currentLevel from the store and the size of levels, then schedules LoadGame by
 * name. Update turns waitLeft into the countdown text, but that value loads nothing: the scheduled
 * call does. The WaitAds overloads act on that call, so a bool holds the load back or runs it now,
 * while a float schedules it.
 */
#include "menus/PreviewSceneController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "menus/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

void PreviewSceneController::Start() {
    auto* store = Prefs::Store();
    if (store && store->HasKey(PrefKeys::PlayerLevel)) currentLevel = store->GetInt(PrefKeys::PlayerLevel);
    const int n = static_cast<int>(levels.size());
    // An index at or past the last entry comes back to the one before it, and that is the
    // level loaded too: an index past the end names no level at all. A negative one is 0.
    if (n > 0 && currentLevel >= n - 1) {
        // With 5 entries a stored 4 or more becomes 3, which is also written back; with a single
        // entry max turns -1 into 0.
        currentLevel = std::max(0, n - 2);
        if (store) store->SetInt(PrefKeys::PlayerLevel, currentLevel);
    }
    currentLevel = std::max(0, currentLevel);
    Invoke("LoadGame", waitForAds);
    waitLeft = waitForAds;
}

void PreviewSceneController::Update() {
    if (!countdownText) return;
    // No pending call means that LoadGame has run or that WaitAds(true) cancelled it; the text is
    // the same for both.
    if (!IsInvoking("LoadGame")) {
        countdownText->text = "Starting ...";
        return;
    }
    waitLeft = std::max(0.0f, waitLeft - engine::Time::deltaTime());
    // Rounded up: 4.2 seconds left show as 5, and 0 appears only when the wait is used up.
    countdownText->text = fmt::format("Starting in {}", static_cast<int>(std::ceil(waitLeft)));
}

void PreviewSceneController::LoadGame() {
    // This also covers an empty list, for which nothing loads.
    if (currentLevel < 0 || currentLevel >= static_cast<int>(levels.size())) return;
    const std::string& level = levels[static_cast<size_t>(currentLevel)];
    if (sceneLoader)
        sceneLoader->LoadScene(level);
    else
        engine::Engine::Current().LoadScene(level);
}

void PreviewSceneController::WaitAds(bool wait) {
    if (wait)
        CancelInvoke("LoadGame");
    else
        LoadGame();
}

void PreviewSceneController::WaitAds(float delay) {
    Invoke("LoadGame", delay);
    waitLeft = delay;
}

const engine::NameTable* PreviewSceneController::Names() const {
    static const auto table = engine::NameTable::Of<PreviewSceneController>(
        [](auto& t) { t.Message("LoadGame", &PreviewSceneController::LoadGame); });
    return &table;
}

void PreviewSceneController::DumpState(DumpFields& out) const {
    out.emplace_back("currentLevel", std::to_string(currentLevel));
}
