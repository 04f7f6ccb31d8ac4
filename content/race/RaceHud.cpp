/*
 * Lays out the race display on one canvas and ties it to the level's GUIController. The controller
 * comes from BuildLevelMenus, so that call precedes the helpers that store the clock, the gate
 * status, the countdown and the win label in it. The same helpers fill RaceHudParts, through which
 * the caller reaches the clock, the finish panel and its result text. The clock, the countdown,
 * the win label and the finish panel are all built switched off.
 */
#include "content/race/RaceHud.h"

#include "content/common/HudControls.h"
#include "content/common/Ui.h"
#include "content/menus/LevelMenus.h"
#include "content/vehicles/CarDash.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/SpeedText.h"
#include "platform/ui/Button.h"
#include "race/Countdown.h"
#include "race/GUIController.h"
#include "race/GameCarList.h"
#include "race/Timer.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kPanel{0, 0, 0, 0.45f};
const Color kChoice{0.22f, 0.42f, 0.2f, 0.95f};

GameObject& BuildDriving(GameObject& canvas, GameObject& camera) {
    GameObject& drive = AddScreenPanel(canvas, "CarGui");
    AddPedals(drive);
    // The car is looked up at each press instead of being captured, so the button acts on
    // whichever car is chosen at that moment. Without a list, a chosen car or a DriveController
    // the press does nothing.
    AddButton(drive, "FlipBtn", "Flip", {1, 1}, {-40, -270}, {170, 70}, [] {
        for (auto* list : engine::Engine::Current().FindObjectsOfType<GameCarList>())
            if (GameObject* car = list->Chosen())
                if (auto* d = car->GetComponent<engine::DriveController>()) d->ResetUpright();
    });
    auto& speed = AddLabel(drive, "SpeedText", "0 km/h", {0.5f, 0}, {0, 16}, {260, 50}, 30);
    speed.fontStyle = engine::Font::Style::Bold;
    speed.gameObject().AddComponent<engine::SpeedText>();
    BuildCarDash(drive, camera);
    return drive;
}

void BuildTopLeft(GameObject& canvas, GUIController& gui, float timeLimit, RaceHudParts& parts) {
    GameObject& bar = AddBox(canvas, "RaceBar", {0, 1}, {20, -20}, {260, 100}, kPanel);
    auto& clock = AddLabel(bar, "TimerT", "", {0, 1}, {14, -6}, {240, 50}, 38, engine::TextAnchor::MiddleLeft,
                           {1, 0.86f, 0.35f, 1});
    clock.fontStyle = engine::Font::Style::Bold;
    // The Timer shares the label's object, so a single SetActive covers both the text and the
    // clock behind it.
    clock.gameObject().AddComponent<Timer>().timeToWin = timeLimit;
    clock.gameObject().SetActive(false);  // shown at the countdown's go
    // The controller and the returned parts refer to the same clock object, so either holder can
    // show or hide it.
    gui.timerT = &clock.gameObject();
    parts.timer = &clock.gameObject();
    gui.missionStatus =
        &AddLabel(bar, "MissionStatus", "", {0, 1}, {14, -56}, {240, 38}, 26, engine::TextAnchor::MiddleLeft)
             .gameObject();
}

void BuildCentre(GameObject& canvas, GUIController& gui, const std::string& sceneName, RaceHudParts& parts) {
    auto& count = AddLabel(canvas, "Countdown", "", {0.5f, 0.5f}, {0, 80}, {600, 160}, 120);
    count.fontStyle = engine::Font::Style::Bold;
    // As with the clock, the component sits on the label it belongs to, and the controller is
    // given the object, not the component.
    count.gameObject().AddComponent<Countdown>();
    count.gameObject().SetActive(false);
    gui.countdown = &count.gameObject();

    auto& win = AddLabel(canvas, "LabelYouWin", "Finish!", {0.5f, 0.5f}, {0, 200}, {700, 110}, 84,
                         engine::TextAnchor::MiddleCenter, {1, 0.86f, 0.35f, 1});
    win.fontStyle = engine::Font::Style::Bold;
    win.gameObject().SetActive(false);
    gui.labelYouWinT = &win.gameObject();

    // The panel is centred at -30 and 250 high, so its top is at 95. The win label's lower edge is
    // at 200 - 55 = 145, so both can be on screen together without touching.
    GameObject& panel =
        AddBox(canvas, "FinishPanel", {0.5f, 0.5f}, {0, -30}, {560, 250}, {0.05f, 0.06f, 0.05f, 0.88f});
    // Left empty here; the caller can write the result through parts.resultTxt.
    parts.resultTxt = &AddLabel(panel, "Result", "", {0.5f, 1}, {0, -20}, {520, 110}, 38);
    parts.resultTxt->fontStyle = engine::Font::Style::Bold;
    // The scene name is captured by value because the button can be pressed long after this
    // function's reference has gone. Loading the scene again builds a new HUD, so nothing here
    // resets the old one.
    AddButton(
        panel, "RetryBtn", "Race again", {0.5f, 0}, {-135, 24}, {240, 80},
        [sceneName] { engine::Engine::Current().LoadScene(sceneName); }, kChoice);
    AddButton(panel, "MenuBtn", "Menu", {0.5f, 0}, {135, 24}, {240, 80}, LeaveToMenu(sceneName), kChoice);
    panel.SetActive(false);
    parts.finishPanel = &panel;
}

}  // namespace

RaceHudParts BuildRaceHud(engine::Scene& scene, GameObject& camera, const std::string& sceneName,
                          float timeLimit) {
    RaceHudParts parts;
    GameObject& canvas = AddCanvas(scene, "HUD");
    GameObject& drive = BuildDriving(canvas, camera);
    LevelMenus menus = BuildLevelMenus(scene, canvas, sceneName, LeaveToMenu(sceneName));
    // The controller is dereferenced without a test, so BuildLevelMenus has to supply one for
    // every race scene.
    GUIController& gui = *menus.gui;
    gui.pedals = &drive;
    // These labels join the canvas after the menus and would lie over the pause menu. That is why
    // the menu is moved to the end of the canvas's children once both helpers have run; anything
    // added to the canvas later belongs before that move.
    BuildTopLeft(canvas, gui, timeLimit, parts);
    BuildCentre(canvas, gui, sceneName, parts);
    parts.gui = &gui;
    // The menus cover the race's labels.
    if (menus.menuPause) menus.menuPause->transform().SetSiblingIndex(canvas.transform().childCount());
    return parts;
}

}  // namespace content
