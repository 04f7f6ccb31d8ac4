/*
 * Builds the splash, preview and ad-break scenes by creating objects, adding components and
 * setting the references between them. Each scene begins with the menu camera and a canvas that
 * carries its labels. The splash gives its fader the next scene's name and the loading label, and
 * creates the service objects as well. In the preview one object holds the loader, the controller
 * and the escape handling, and the controller reaches the loader and the countdown text through
 * pointers set here.
 */
#include "content/menus/MenuScenes.h"

#include "content/common/Ui.h"
#include "content/menus/MenuKit.h"
#include "menus/AdsBreak.h"
#include "menus/ExitByEscBtn.h"
#include "menus/PreviewSceneController.h"
#include "menus/SceneLoader.h"
#include "menus/ScreenFader.h"
#include "platform/ui/Image.h"
#include "progress/Patches.h"
#include "services/AdsManager.h"
#include "services/RemoteSettingsManager.h"
#include "services/Social2.h"

namespace content {

using engine::GameObject;

namespace {

constexpr int kVersionCode = 1;  // this build's code, stored under "VersionCode"

// They live from here to the end of the process; coming back to the splash makes copies
// that remove themselves.
void BuildServices(engine::Scene& scene) {
    auto& ads = scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    ads.placementGameId = "ridgeback-demo";
    ads.delayBetweenAds = 60;  // at most one interstitial a minute
    scene.CreateObject("Social2").AddComponent<Social2>();
    scene.CreateObject("RemoteSettingsManager").AddComponent<RemoteSettingsManager>();
    scene.CreateObject("Patches").AddComponent<Patches>().newVersionCode = kVersionCode;
}

}  // namespace

void BuildSplash(engine::Scene& scene) {
    AddMenuCamera(scene);
    GameObject& canvas = AddCanvas(scene, "SplashCanvas");
    GameObject& logo = AddScreenPanel(canvas, "Logo", {0.93f, 0.9f, 0.8f, 1});
    AddLabel(logo, "Title", "RIDGEBACK", {0.5f, 0.5f}, {0, 40}, {900, 130}, 110,
             engine::TextAnchor::MiddleCenter, {0.16f, 0.22f, 0.12f, 1})
        .fontStyle = engine::Font::Style::Bold;
    AddLabel(logo, "Subtitle", "Hunting and off-road", {0.5f, 0.5f}, {0, -60}, {900, 60}, 40,
             engine::TextAnchor::MiddleCenter, {0.35f, 0.3f, 0.2f, 1});
    auto& fader = logo.AddComponent<ScreenFader>();
    fader.nextLevelName = "menu";
    fader.showLogoDelay = 3;
    // Both fader colours are the logo panel's own colour in bytes (0.93 * 255 is about 237, 0.8 *
    // 255 is 204) and differ only in alpha, 255 against 0. A change to the panel's colour has to
    // be made here too, or the fade will show a different tint from the panel.
    fader.colorBlack = {237, 230, 204, 255};
    fader.colorWhite = {237, 230, 204, 0};
    LoadingParts loading = AddLoadingBar(canvas, "Loading ...");
    // The splash uses the label alone. Switching off the frame hides the fill with it, because the
    // fill is the frame's child.
    loading.bar->SetActive(false);
    GameObject& panel = *loading.label;
    panel.SetActive(false);
    // The fader is given the hidden label's object, not the bar, so this reference is how the
    // label can be shown later.
    fader.loadingPanel = &panel;
    BuildServices(scene);
}

void BuildPreview(engine::Scene& scene) {
    AddMenuCamera(scene);
    GameObject& canvas = AddCanvas(scene, "PreviewCanvas");
    GameObject& card = AddBox(canvas, "Card", {0.5f, 0.5f}, {0, 40}, {820, 360}, kMenuPanel);
    AddLabel(card, "Title", "Next hunt", {0.5f, 1}, {0, -50}, {760, 70}, 54).fontStyle =
        engine::Font::Style::Bold;
    AddLabel(card, "Hint", "Drive out, leave the car when it is slow, stalk on foot and collect every kill.",
             {0.5f, 0.5f}, {0, 20}, {720, 100}, 30);
    // Built empty; the controller receives this text through countdownText below.
    auto& countdown = AddLabel(card, "Countdown", "", {0.5f, 0}, {0, 95}, {720, 50}, 34,
                               engine::TextAnchor::MiddleCenter, kMenuAccent);
    AddLabel(card, "Back", "Back key: to the menu", {0.5f, 0}, {0, 40}, {720, 40}, 24,
             engine::TextAnchor::MiddleCenter, {0.8f, 0.8f, 0.7f, 1});
    LoadingParts loading = AddLoadingBar(canvas, "Loading the level ...");
    GameObject& logic = scene.CreateObject("PreviewSceneController");
    // The loader is created before the controller because the controller stores its address. Both
    // sit on the same object, so they share its lifetime.
    auto& loader = logic.AddComponent<SceneLoader>();
    // Only the fill image goes to the loader. The label and the frame are not switched off here,
    // so unlike on the splash they are visible from the start.
    loader.loadingBar = loading.fill;
    auto& preview = logic.AddComponent<PreviewSceneController>();
    // The last entry is a spare: an index at or past it comes back to the one before.
    preview.levels = {"hunt_forest", "hunt_savanna", "hunt_forest"};
    preview.sceneLoader = &loader;
    preview.countdownText = &countdown;
    logic.AddComponent<ExitByEscBtn>().levelName = "menu";
}

void BuildAdsBreak(engine::Scene& scene) {
    AddMenuCamera(scene);
    GameObject& canvas = AddCanvas(scene, "AdsCanvas");
    AddLabel(canvas, "Label", "Back to the lodge ...", {0.5f, 0.5f}, {0, 0}, {800, 80}, 44);
    scene.CreateObject("AdsBreak").AddComponent<AdsBreak>();
}

}  // namespace content
