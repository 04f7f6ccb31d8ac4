/*
 * Puts the pause menu, the time-is-out menu and the rating dialog on a level's canvas and wires
 * them to one GUIController. The pause button and Resume both call Paused::SetPause, and the
 * controller's onPaused and onUnpaused events then drive the music and close the settings. The
 * order of building matters, because later children of the canvas are drawn over earlier ones.
 * Button handlers keep checked references, so they do nothing once their target is gone.
 */
#include "content/menus/LevelMenus.h"

#include "content/common/Ui.h"
#include "content/menus/MenuKit.h"
#include "content/menus/Music.h"
#include "content/menus/SettingsPanel.h"
#include "menus/MusicPlayer.h"
#include "menus/Paused.h"
#include "menus/RateUs.h"
#include "menus/SettingsMenu.h"
#include "race/GUIController.h"
#include "services/RemoteSettingsManager.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr float kRateDelayWithoutSettings = 600;  // seconds of play before the rating dialog

// The items become children of the pause panel and so appear and vanish with it. The dimming layer
// is added first to lie behind the labels and buttons.
void BuildPauseItems(GameObject& menuPause, const Ref<Paused>& pause, const std::function<void()>& leave,
                     const Ref<SettingsMenu>& settings) {
    AddScreenPanel(menuPause, "Dim", {0, 0, 0, 0.55f});
    AddLabel(menuPause, "Title", "Paused", {0.5f, 0.5f}, {0, 150}, {600, 80}, 56).fontStyle =
        engine::Font::Style::Bold;
    // Resume makes the same call as the pause button: SetPause works as a switch, not as a one-way
    // pause.
    AddButton(menuPause, "ResumeBtn", "Resume", {0.5f, 0.5f}, {0, 40}, {320, 84}, [pause] {
        if (pause) pause->SetPause();
    });
    AddButton(menuPause, "SettingsBtn", "Settings", {0.5f, 0.5f}, {0, -55}, {320, 84}, [settings] {
        if (settings) settings->Open();
    });
    AddButton(menuPause, "MenuBtn", "Leave the hunt", {0.5f, 0.5f}, {0, -150}, {320, 84}, leave);
}

GameObject& BuildTimeIsOut(GameObject& canvas, const std::string& retryScene,
                           const std::function<void()>& leave) {
    GameObject& panel = AddScreenPanel(canvas, "MenuTimeIsOut", {0.1f, 0.05f, 0.02f, 0.6f});
    AddLabel(panel, "Title", "Time is out", {0.5f, 0.5f}, {0, 120}, {700, 80}, 56).fontStyle =
        engine::Font::Style::Bold;
    AddButton(panel, "RetryBtn", "Try again", {0.5f, 0.5f}, {-170, -20}, {300, 84}, [retryScene] {
        // The time scale belongs to the engine, not to the scene, so it is put back to 1 before
        // loading; otherwise a stopped clock could carry over into the new try.
        engine::Time::SetTimeScale(1);
        engine::Engine::Current().LoadScene(retryScene);
    });
    AddButton(panel, "MenuBtn", "Menu", {0.5f, 0.5f}, {170, -20}, {300, 84}, leave);
    // Built hidden; the controller receives it as menuTimeIsOut.
    panel.SetActive(false);
    return panel;
}

// RateUs lives on an object of its own, not on the dialog, because the dialog starts inactive and
// a component on it could not count down the delay.
void BuildRateDialog(engine::Scene& scene, GameObject& canvas) {
    GameObject& dialog = AddBox(canvas, "DialogRateUs", {0.5f, 1}, {0, -130}, {640, 210}, kMenuPanel);
    AddLabel(dialog, "Question", "Enjoying the hunt? A rating helps a lot.", {0.5f, 1}, {0, -20}, {600, 80},
             30);
    auto& rate = scene.CreateObject("RateUs").AddComponent<RateUs>();
    Ref<RateUs> r(&rate);
    AddButton(dialog, "YesBtn", "Rate it", {0.5f, 0}, {-130, 24}, {220, 76}, [r] {
        if (r) r->OnBtnRateYes();
    });
    AddButton(dialog, "CloseBtn", "Not now", {0.5f, 0}, {130, 24}, {220, 76}, [r] {
        if (r) r->OnBtnRateClose();
    });
    dialog.SetActive(false);
    rate.dialogRateUs = &dialog;
    // The remote value is read once, here, so a later change does not affect this level. With no
    // settings manager the delay is 600 seconds, or ten minutes.
    rate.delay = RemoteSettingsManager::Instance ? RemoteSettingsManager::Instance->showDialogRateUsDelay
                                                 : kRateDelayWithoutSettings;
}

}  // namespace

LevelMenus BuildLevelMenus(engine::Scene& scene, GameObject& canvas, const std::string& retryScene,
                           std::function<void()> leave) {
    LevelMenus out;
    GameObject& host = scene.CreateObject("GUIController");
    auto& gui = host.AddComponent<GUIController>();
    auto& pause = host.AddComponent<Paused>();
    pause.guiController = &gui;
    out.gui = &gui;
    out.pause = &pause;

    // Built before the other menus, so they cover the dialog if they are up together.
    BuildRateDialog(scene, canvas);
    Ref<Paused> p(&pause);
    // Beside the money and score box, clear of the minimap in the other corner.
    AddButton(canvas, "PauseBtn", "II", {0, 1}, {340, -20}, {84, 70}, [p] {
        if (p) p->SetPause();
    });
    // `leave` is shared: the Menu button here and "Leave the hunt" in the pause menu both run it.
    gui.menuTimeIsOut = &BuildTimeIsOut(canvas, retryScene, leave);
    GameObject& menuPause = AddScreenPanel(canvas, "MenuPause");
    // Over the pause menu, opened from it.
    const Ref<SettingsMenu> settings(&BuildSettingsPanel(canvas));
    BuildPauseItems(menuPause, p, leave, settings);
    // Moves the settings to the end of the canvas's children so they are drawn over the pause
    // menu, whatever was added before.
    settings->gameObject().transform().SetSiblingIndex(canvas.transform().childCount());
    gui.onUnpaused.AddListener([settings] {
        if (settings) settings->Close();  // the back key resumes straight from the settings too
    });
    gui.menuPause = &menuPause;
    out.menuPause = &menuPause;

    // The playlist over the level; the pause tune while the pause menu is up.
    Ref<MusicPlayer> music(&AddMusicPlayer(scene, {"trail", "dusk", "camp"}));
    // Two separate listeners pair up around a pause: true starts the pause tune and false ends it.
    // Closing the settings on resume is a third, independent listener.
    gui.onPaused.AddListener([music] {
        if (music) music->PlayPauseMusic(true);
    });
    gui.onUnpaused.AddListener([music] {
        if (music) music->PlayPauseMusic(false);
    });
    return out;
}

}  // namespace content
