/*
 * Gives scene-authored events one object to call, and forwards each call to the engine, an engine
 * service or a game singleton. Services and singletons are looked up at the call and checked for
 * null, so in a scene without one the action does nothing. Only the scene load runs on after its
 * call returns, as a coroutine.
 */
#include "menus/Utils.h"

#include "menus/StorePage.h"
#include "platform/engine/Engine.h"
#include "platform/system/Analytics.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/SocialInstance.h"
#include "tutorial/Tutorial_1.h"

namespace {
constexpr float kLoadDelay = 2.1f;  // seconds of game time before the delayed load
}

void Utils::LoadScene(const std::string& name) {
    // A paused game's clock runs again, or the wait would never end.
    engine::Time::SetTimeScale(1);
    StartCoroutine(LoadLater(name));
}

// The name is taken by value: the coroutine outlives the call, and a reference could dangle by the
// time the wait ends.
engine::Routine Utils::LoadLater(std::string name) {
    // Counted in game time, so a scale set meanwhile changes the wait: at 2 it takes 1.05 real
    // seconds, at 0 it does not end.
    co_await engine::WaitForSeconds(kLoadDelay);
    engine::Engine::Current().LoadScene(name);
}

void Utils::TimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}

void Utils::OpenUrl(const std::string& url) {
    menus::OpenAddress(url);
}

void Utils::Analytics(const std::string& name) {
    if (auto* a = engine::Engine::Current().GetService<engine::Analytics>()) a->CustomEvent(name);
}

void Utils::Quit() {
    if (auto* app = engine::Engine::Current().GetService<engine::Application>()) app->Quit();
}

void Utils::SetStatus(int /*value*/) {}

void Utils::SignOut() {
    if (SocialInstance::Instance) SocialInstance::Instance->SignOut();
}

void Utils::ShowAds() {
    if (AdsManager::Instance) AdsManager::Instance->ShowAds();
}

void Utils::ShowAds(int num) {
    if (AdsManager::Instance) AdsManager::Instance->ShowAds(num);
}

void Utils::OpenAchiv() {
    if (SocialInstance::Instance) SocialInstance::Instance->ShowAchievements();
}

void Utils::OpenLeadBoard() {
    if (SocialInstance::Instance) SocialInstance::Instance->ShowLeaderboards();
}

void Utils::ShowTutorial(int num) {
    if (Tutorial_1::Instance) Tutorial_1::Instance->ShowTutor(num);
}

void Utils::HideTutorial(int num) {
    if (Tutorial_1::Instance) Tutorial_1::Instance->HideTutor(num);
}

// The garage's tutorial has no steps of its own.
void Utils::ShowGarageTutorial(int /*num*/) {}
void Utils::HideGarageTutorial(int /*num*/) {}

void Utils::RateGame() {
    auto* app = engine::Engine::Current().GetService<engine::Application>();
    // An identifier that is no package name gives an empty address, which OpenAddress turns down.
    if (app) menus::OpenAddress(menus::StorePage(app->identifier));
}

void Utils::GuiOff() {
    // Flipped first, so the first call fades everything to an alpha of 0.004 and the second brings
    // it back at 0.75.
    hide = !hide;
    // Every widget takes the same white: their own colours do not come back.
    const engine::Color c{1, 1, 1, hide ? 0.004f : 0.75f};
    auto& e = engine::Engine::Current();
    // Inactive widgets are included, so a panel opened later matches the rest; widgets created
    // afterwards keep their own colour.
    for (auto* g : e.FindObjectsOfType<engine::Image>(true))
        g->color = c;
    for (auto* g : e.FindObjectsOfType<engine::RawImage>(true))
        g->color = c;
    for (auto* g : e.FindObjectsOfType<engine::Text>(true))
        g->color = c;
}

const engine::NameTable* Utils::Names() const {
    // Built on the first call and shared by every Utils, so it must hold nothing that belongs to
    // one object.
    static const auto table = engine::NameTable::Of<Utils>([](auto& t) {
        t.Message("LoadScene", &Utils::LoadScene);
        t.Message("ShowTutorial", &Utils::ShowTutorial);
        t.Message("HideTutorial", &Utils::HideTutorial);
        t.Message("GuiOff", &Utils::GuiOff);
    });
    return &table;
}
