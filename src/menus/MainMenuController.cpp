/*
 * Start picks one of two menu variants from the stored TutorialDone flag; the skip button sets
 * that flag and swaps the variants on the spot. Update gives the back key to an open settings
 * panel first, then to the exit panel. An active loading label blocks the exit panel, so the label
 * doubles as the sign that the menu is being left. The group buttons log a message when their link
 * is empty instead of opening it.
 */
#include "menus/MainMenuController.h"

#include "menus/SettingsMenu.h"
#include "menus/StorePage.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"
#include "services/AdsManager.h"
#include "services/Social2.h"

namespace {

void Set(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void OpenOrLog(const std::string& link, const char* missing) {
    if (link.empty())
        engine::Debug::Log(missing);
    else
        menus::OpenAddress(link);
}

}  // namespace

void MainMenuController::Start() {
    // A missing flag reads as false, so a new player gets the tutorial variant.
    const bool firstHunt = !PrefArrays::GetBool(PrefKeys::TutorialDone, false);
    Set(tutorialGui, firstHunt);
    Set(normalGui, !firstHunt);
}

void MainMenuController::Update() {
    if (!engine::Input::GetKeyDown("escape")) return;
    // The back key closes the settings first, like any screen over the menu.
    auto* settings = engine::Engine::Current().FindObjectOfType<SettingsMenu>();
    if (settings && settings->panel && settings->panel->activeSelf()) {
        // Returning after the close keeps the same press from also toggling the exit panel.
        settings->Close();
        return;
    }
    if (!exitPanel || (loadingLbl && loadingLbl->activeSelf())) return;  // on the way out already
    exitPanel->SetActive(!exitPanel->activeSelf());
}

void MainMenuController::OnStartBtn() {
    LoadingLbl();
    if (AdsManager::Instance) AdsManager::Instance->ShowAds();
}

void MainMenuController::OnGarageBtn() {
    LoadingLbl();
}

void MainMenuController::LoadingLbl() {
    Set(loadingLbl, true);
    Set(loadingBar, true);
    // The search covers the scene's buttons, not only those of this menu, so the start and garage
    // buttons go too.
    for (auto* button : engine::Engine::Current().FindObjectsOfType<engine::Button>())
        button->gameObject().SetActive(false);
}

void MainMenuController::OnExitBtn() {
    Set(exitPanel, true);
}

void MainMenuController::OnBtnExitOk() {
    // The sign-out comes before Quit; either step is skipped when its object is absent.
    if (Social2::Instance) Social2::Instance->SignOut();
    if (auto* app = engine::Engine::Current().GetService<engine::Application>()) app->Quit();
}

void MainMenuController::OnBtnRate() {
    if (bundleIdentifier.empty()) {
        engine::Debug::Log("Google Play Game Link not defined");
        return;
    }
    menus::OpenAddress(menus::StorePage(bundleIdentifier));
}

void MainMenuController::OnBtnGame1() {
    menus::OpenAddress(game1Link);
}

void MainMenuController::OnBtnGame2() {
    menus::OpenAddress(game2Link);
}

void MainMenuController::OnBtnJoin() {
    OpenOrLog(socialGroupLink, "Social Group Link not defined");
}

void MainMenuController::OnBtnJoin2() {
    OpenOrLog(socialGroupLink2, "Social Group Link 2 not defined");
}

void MainMenuController::OnBtnSkipTutorial() {
    PrefArrays::SetBool(PrefKeys::TutorialDone, true);
    Set(tutorialGui, false);
    Set(normalGui, true);
}
