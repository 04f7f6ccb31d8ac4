/*
 * Start asks for the ad and schedules Leave by name, which the table in Names resolves; Leave then
 * loads nextScene.
 */
#include "menus/AdsBreak.h"

#include "platform/engine/Engine.h"
#include "services/AdsManager.h"

void AdsBreak::Start() {
    // The wait runs in game time, so at scale 0 Leave would never come.
    engine::Time::SetTimeScale(1);  // a level left from its pause menu
    if (AdsManager::Instance) AdsManager::Instance->ShowAds();
    Invoke("Leave", wait);
}

void AdsBreak::Leave() {
    engine::Engine::Current().LoadScene(nextScene);
}

const engine::NameTable* AdsBreak::Names() const {
    static const auto table =
        engine::NameTable::Of<AdsBreak>([](auto& t) { t.Message("Leave", &AdsBreak::Leave); });
    return &table;
}
