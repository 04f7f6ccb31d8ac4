#include "content/hunt/ClassicHud.h"

#include "content/common/Ui.h"
#include "content/hunt/HuntHud.h"
#include "content/hunt/LevelParts.h"
#include "content/markers/Overlays.h"
#include "content/menus/LevelMenus.h"
#include "hunt/GUIController2.h"
#include "hunt/GameController2.h"
#include "hunt/HudTouchZone.h"
#include "platform/audio/AudioListener.h"
#include "platform/packages/character/Rifle.h"
#include "platform/packages/joystick/Joystick.h"
#include "platform/packages/joystick/TouchArea.h"
#include "platform/packages/vehicle/PedalButton.h"
#include "platform/packages/vehicle/SpeedText.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerMoney.h"
#include "race/GUIController.h"
#include "services/AdsManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

namespace {

const Color kPanel{0, 0, 0, 0.45f};
const Color kMoneyColour{0.95f, 0.95f, 0.85f, 1};

std::function<void()> OnController(GameController2& c, void (GameController2::*fn)()) {
    Ref<GameController2> ref(&c);
    return [ref, fn] {
        if (ref) (ref.get()->*fn)();
    };
}

void BuildFoot(GameObject& display, GameController2& c) {
    // The right half of the screen looks around, a stick on the left walks.
    GameObject& area = engine::Engine::Current().CreateObject("LookArea", &display.transform());
    auto& rect = area.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& look = area.AddComponent<engine::TouchArea>();
    look.sensitivity = 0.12f;
    area.AddComponent<HudTouchZone>().lookArea = &look;
    GameObject& base = AddBox(display, "MoveStick", {0, 0}, {40, 40}, {220, 220}, {1, 1, 1, 0.18f});
    GameObject& stick = AddBox(base, "Stick", {0.5f, 0.5f}, {0, 0}, {90, 90}, {1, 1, 1, 0.45f});
    auto& joystick = base.AddComponent<engine::Joystick>();
    joystick.baseImage = &base;
    joystick.stickImage = &stick;
    base.AddComponent<HudTouchZone>().joystick = &joystick;

    AddLabel(display, "Crosshair", "+", {0.5f, 0.5f}, {0, 0}, {60, 60}, 40, engine::TextAnchor::MiddleCenter,
             {1, 1, 1, 0.8f});
    Ref<GameObject> hunter = c.playerFirstPerson;
    auto gun = [hunter]() -> engine::Rifle* {
        return hunter ? hunter->GetComponent<engine::Rifle>() : nullptr;
    };
    AddButton(display, "FireBtn", "Fire", {1, 0}, {-40, 40}, {150, 150},
              [gun] {
                  if (auto* rifle = gun()) rifle->Fire();
              },
              {0.45f, 0.08f, 0.05f, 0.75f});
    AddButton(display, "ZoomBtn", "Scope", {1, 0}, {-40, 210}, {150, 80}, [gun] {
        if (auto* rifle = gun()) rifle->ToggleZoom();
    });
    c.enterCarBtn = &AddButton(display, "EnterCarBtn", "Get in (E)", {1, 0}, {-210, 40}, {190, 80},
                               OnController(c, &GameController2::EnterCar))
                         .gameObject();
}

void AddPedal(GameObject& panel, const std::string& name, const std::string& caption, Vector2 anchor,
              Vector2 at, Vector2 size, const std::string& axis, float value) {
    auto& pedal =
        AddButton(panel, name, caption, anchor, at, size).gameObject().AddComponent<engine::PedalButton>();
    pedal.axis = axis;
    pedal.value = value;
}

void BuildCar(GameObject& display, GameController2& c, GUIController2& gui) {
    GameObject& pedals = AddScreenPanel(display, "Pedals");
    AddPedal(pedals, "GasBtn", "Gas", {1, 0}, {-40, 40}, {140, 190}, "Vertical", 1);
    AddPedal(pedals, "BrakeBtn", "Brake", {1, 0}, {-200, 40}, {140, 130}, "Vertical", -1);
    AddPedal(pedals, "LeftBtn", "<", {0, 0}, {40, 40}, {150, 130}, "Horizontal", -1);
    AddPedal(pedals, "RightBtn", ">", {0, 0}, {210, 40}, {150, 130}, "Horizontal", 1);
    gui.pedalsGUI = &pedals;
    Ref<GameObject> camera = c.playerCarCamera;
    // Under the minimap in the top right corner.
    gui.changeCamBtn = &AddButton(display, "ChangeCamBtn", "View", {1, 1}, {-40, -360}, {190, 70}, [camera] {
                            if (!camera) return;
                            if (auto* view = camera->GetComponent<engine::VehicleCamera>())
                                view->SwitchMode();
                        }).gameObject();
    c.exitCarBtn = &AddButton(display, "ExitCarBtn", "Get out (Q)", {1, 1}, {-40, -270}, {190, 80},
                              OnController(c, &GameController2::ExitCar))
                        .gameObject();
    auto& speed = AddLabel(display, "SpeedText", "0 km/h", {0.5f, 0}, {0, 40}, {260, 60}, 36);
    speed.fontStyle = engine::Font::Style::Bold;
    speed.gameObject().AddComponent<engine::SpeedText>();
}

std::function<void()> Leave(const std::string& retryScene) {
    return [retryScene] {
        auto& e = engine::Engine::Current();
        engine::Time::SetTimeScale(1);
        engine::AudioListener::SetPause(false);
        if (AdsManager::Instance) AdsManager::Instance->ShowAds();
        e.LoadScene(e.HasScene("menu") ? "menu" : retryScene);
    };
}

GameObject& BuildGameOver(GameObject& canvas, const std::string& retryScene) {
    GameObject& screen = AddScreenPanel(canvas, "GameOverGui", {0.15f, 0.02f, 0.02f, 0.55f});
    AddLabel(screen, "Title", "An animal got you", {0.5f, 1}, {0, -60}, {800, 70}, 48).fontStyle =
        engine::Font::Style::Bold;
    AddButton(screen, "RetryBtn", "Hunt again", {0.5f, 0}, {-150, 40}, {260, 80},
              [retryScene] { engine::Engine::Current().LoadScene(retryScene); });
    AddButton(screen, "MenuBtn", "Menu", {0.5f, 0}, {150, 40}, {260, 80}, Leave(retryScene));
    screen.SetActive(false);
    return screen;
}

// The level's pause menu, with this display laid out for it: the pause layout up, the
// buttons and messages away, and back again with the car controls only while driving.
void BuildPause(engine::Scene& scene, GameObject& canvas, GameController2& c, GUIController2& gui,
                const std::string& retryScene) {
    LevelMenus menus = BuildLevelMenus(scene, canvas, retryScene, Leave(retryScene));
    gui.pauseGUI = menus.menuPause;
    if (engine::Transform* btn = canvas.transform().Find("PauseBtn")) gui.btnPause = &btn->gameObject();
    if (!menus.gui) return;
    Ref<GUIController2> display(&gui);
    Ref<GameController2> level(&c);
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

GUIController2& BuildClassicHud(engine::Scene& scene, GameController2& c, const std::string& retryScene,
                                Stats& stats, const std::vector<Animal>& species) {
    GameObject& canvas = AddCanvas(scene, "HUD");
    auto& gui = scene.CreateObject("GUIController2").AddComponent<GUIController2>();
    GameObject& messages = AddScreenPanel(canvas, "Messages");
    GameObject& buttons = AddScreenPanel(canvas, "Buttons");
    GameObject& foot = AddScreenPanel(buttons, "FpsGui");
    GameObject& drive = AddScreenPanel(buttons, "CarGui");
    BuildFoot(foot, c);
    BuildCar(drive, c, gui);

    GameObject& box = AddBox(canvas, "MoneyBox", {0, 1}, {20, -20}, {300, 70}, kPanel);
    auto& money = AddLabel(box, "MoneyText", "0", {0, 1}, {14, -12}, {280, 46}, 34,
                           engine::TextAnchor::MiddleLeft, kMoneyColour);
    money.fontStyle = engine::Font::Style::Bold;
    if (auto* wallet = c.GetComponent<PlayerMoney>()) wallet->moneyTxt = &money;

    GameObject& gameOver = BuildGameOver(canvas, retryScene);
    BuildPause(scene, canvas, c, gui, retryScene);
    StatisticsParts table =
        AddStatisticsPanel(canvas, stats, species, StatisticsPoints, gui.pauseGUI.get(), {&foot, &drive});
    GameObject& claw = engine::Instantiate(markers::ClawOverlay());
    claw.transform().SetParent(&canvas.transform(), false);

    gui.buttonsGUI = &buttons;
    gui.messagesGUI = &messages;
    gui.enterExitBtn = c.enterCarBtn;
    gui.money = &money.gameObject();
    gui.floatingMessages = markers::FloatingMessage();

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
