/*
 * Assembles the whole display of the older level and wires it to two objects: the game controller,
 * which switches the foot and car displays, and the display controller, which handles pausing and
 * money messages. The controller must already hold its hunter and car camera, because the buttons
 * copy those refs while they are built. Presses then go through the copies to the rifle, the
 * camera or the controller. The finished panels are handed back to both objects at the end.
 */
#include "content/hunt/ClassicHud.h"

#include "content/common/HudControls.h"
#include "content/common/Ui.h"
#include "content/hunt/HuntHud.h"
#include "content/hunt/LevelParts.h"
#include "content/markers/Overlays.h"
#include "content/menus/LevelMenus.h"
#include "hunt/GUIController2.h"
#include "hunt/GameController2.h"
#include "platform/packages/character/Rifle.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/ui/Button.h"
#include "progress/PlayerMoney.h"
#include "race/GUIController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

namespace {

const Color kPanel{0, 0, 0, 0.45f};
const Color kMoneyColour{0.95f, 0.95f, 0.85f, 1};

void BuildFoot(GameObject& display, GameController2& c) {
    // The right half of the screen looks around, a stick on the left walks.
    AddLookArea(display);
    AddMoveStick(display);

    AddLabel(display, "Crosshair", "+", {0.5f, 0.5f}, {0, 0}, {60, 60}, 40, engine::TextAnchor::MiddleCenter,
             {1, 1, 1, 0.8f});
    // The buttons keep the hunter and look up his rifle on every press, so a press does nothing if
    // he is gone or carries none.
    Ref<GameObject> hunter = c.playerFirstPerson;
    auto gun = [hunter]() -> engine::Rifle* {
        return hunter ? hunter->GetComponent<engine::Rifle>() : nullptr;
    };
    AddButton(display, "FireBtn", "Fire", {1, 0}, {-40, 40}, {150, 150},
              [gun] {
                  if (auto* rifle = gun()) rifle->Fire();
              },
              {0.45f, 0.08f, 0.05f, 0.75f});
    // Fire takes the 150 units above its margin of 40 and so ends at 190; this starts at 210,
    // leaving a gap of 20 between them.
    AddButton(display, "ZoomBtn", "Scope", {1, 0}, {-40, 210}, {150, 80}, [gun] {
        if (auto* rifle = gun()) rifle->ToggleZoom();
    });
    // Kept on the controller, from where BuildClassicHud later passes the same button to the
    // display controller, so the foot display must be built before that.
    c.enterCarBtn = &AddButton(display, "EnterCarBtn", "Get in (E)", {1, 0}, {-210, 40}, {190, 80},
                               OnController(c, &LevelController::EnterCar))
                         .gameObject();
}

void BuildCar(GameObject& display, GameController2& c, GUIController2& gui) {
    GameObject& pedals = AddScreenPanel(display, "Pedals");
    AddPedals(pedals);
    gui.pedalsGUI = &pedals;
    // Copied now, so a car camera assigned to the controller after this point would not reach the
    // button.
    Ref<GameObject> camera = c.playerCarCamera;
    // Under the minimap in the top right corner.
    gui.changeCamBtn = &AddButton(display, "ChangeCamBtn", "View", {1, 1}, {-40, -360}, {190, 70}, [camera] {
                            if (!camera) return;
                            if (auto* view = camera->GetComponent<engine::VehicleCamera>())
                                view->SwitchMode();
                        }).gameObject();
    // Hangs from 270 to 350 below the top edge, just above the View button, which starts at 360.
    c.exitCarBtn = &AddButton(display, "ExitCarBtn", "Get out (Q)", {1, 1}, {-40, -270}, {190, 80},
                              OnController(c, &LevelController::ExitCar))
                        .gameObject();
    AddSpeedText(display);
}

// The level's pause menu, with this display laid out for it: the pause layout up, the
// buttons and messages away, and back again with the car controls only while driving.
void BuildPause(engine::Scene& scene, GameObject& canvas, GameController2& c, GUIController2& gui,
                const std::string& retryScene) {
    LevelMenus menus = BuildLevelMenus(scene, canvas, retryScene, LeaveToMenu(retryScene));
    gui.pauseGUI = menus.menuPause;
    // Looked up by name among the canvas's children, so renaming the button in the menus would
    // leave btnPause unset without any error.
    if (engine::Transform* btn = canvas.transform().Find("PauseBtn")) gui.btnPause = &btn->gameObject();
    if (!menus.gui) return;
    Ref<GUIController2> display(&gui);
    Ref<GameController2> level(&c);
    // Whether the hunter is driving is asked at the moment of pausing, not when the menu is built;
    // a missing level counts as on foot.
    menus.gui->onPaused.AddListener([display, level] {
        if (display) display->Pause(true, level && level->playerInCar);
    });
    // The car controls live in the car display, which is only up while driving: back from the
    // pause they are always due (a level's first unpause comes before the hunter boards).
    menus.gui->onUnpaused.AddListener([display] {
        if (display) display->Pause(false, true);
    });
}

}  // namespace

// The order of the steps matters: the foot and car panels come before everything that refers to
// them, and the pause menu before the statistics table, which is given its panel. Both controllers
// get their fields only at the end, except those the helpers fill on the way.
GUIController2& BuildClassicHud(engine::Scene& scene, GameController2& c, const std::string& retryScene,
                                Stats& stats, const std::vector<Animal>& species) {
    GameObject& canvas = AddCanvas(scene, "HUD");
    auto& gui = scene.CreateObject("GUIController2").AddComponent<GUIController2>();
    GameObject& messages = AddScreenPanel(canvas, "Messages");
    GameObject& buttons = AddScreenPanel(canvas, "Buttons");
    // Foot and car displays share one parent, so hiding the buttons panel hides both while each
    // keeps its own on or off state.
    GameObject& foot = AddScreenPanel(buttons, "FpsGui");
    GameObject& drive = AddScreenPanel(buttons, "CarGui");
    BuildFoot(foot, c);
    BuildCar(drive, c, gui);

    GameObject& box = AddBox(canvas, "MoneyBox", {0, 1}, {20, -20}, {300, 70}, kPanel);
    auto& money = AddLabel(box, "MoneyText", "0", {0, 1}, {14, -12}, {280, 46}, 34,
                           engine::TextAnchor::MiddleLeft, kMoneyColour);
    money.fontStyle = engine::Font::Style::Bold;
    // The wallet sits on the controller's own object and must be added before this runs, or the
    // money text stays at its initial 0.
    if (auto* wallet = c.GetComponent<PlayerMoney>()) wallet->moneyTxt = &money;

    GameObject& gameOver = BuildGameOverScreen(canvas, retryScene);
    BuildPause(scene, canvas, c, gui, retryScene);
    // Takes the pause panel that BuildPause has just stored, along with both play displays.
    StatisticsParts table =
        AddStatisticsPanel(canvas, stats, species, StatisticsPoints, gui.pauseGUI.get(), {&foot, &drive});
    GameObject& claw = engine::Instantiate(markers::ClawOverlay());
    // Passing false keeps the overlay's own local layout under the canvas instead of preserving
    // its world pose.
    claw.transform().SetParent(&canvas.transform(), false);

    gui.buttonsGUI = &buttons;
    gui.messagesGUI = &messages;
    gui.enterExitBtn = c.enterCarBtn;
    gui.money = &money.gameObject();
    gui.floatingMessages = markers::FloatingMessage();

    // The level builder reads these two panels right after this returns, to put the minimap into
    // each.
    c.playerFpsGui = &foot;
    c.playerCarGui = &drive;
    c.damagedGui = &claw;
    c.gameOverGui = &gameOver;
    c.statisticPanel = table.panel;
    c.backStatsBtn = table.backBtn;
    c.messagesGUI = &messages;
    c.floatingMessages = markers::FloatingMessage();
    return gui;
}

}  // namespace content
