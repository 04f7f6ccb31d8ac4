/*
 * Builds the interface of a hunting level as a tree of objects under one canvas and hands
 * references to it to the code that updates it. BuildHuntHud calls the private builders in turn;
 * they fill one shared HudParts, and some also write straight into the controller, its
 * PlayerMoney2 or Stats. The order of calls matters: the scope comes before the displays that must
 * lie over it, and the pause panel before the statistics, which put a button on it. Button
 * callbacks run long after the builders return, so they hold Ref handles and test them at each
 * press.
 */
#include "content/hunt/HuntHud.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/common/HudControls.h"
#include "content/common/Ui.h"
#include "content/markers/Overlays.h"
#include "content/menus/LevelMenus.h"
#include "hunt/AnimalClass.h"
#include "hunt/CoverDisplays.h"
#include "hunt/DisableByTime.h"
#include "hunt/GameController3.h"
#include "hunt/Stats.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/character/Rifle.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerMoney2.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

namespace {

const Color kPanel{0, 0, 0, 0.45f};
const Color kGold{1, 0.86f, 0.35f, 1};

// Signs that only show something let a finger through to what lies under them.
void PassTouches(GameObject& o) {
    // The cast picks out whatever derives from Graphic, so images and texts are covered alike and
    // other components are left as they are.
    for (const auto& c : o.Components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) g->raycastTarget = false;
    // Only children that exist now are reached. Call this after the whole sign is built, since a
    // child added later keeps its own setting.
    for (engine::Transform* child : o.transform().Children())
        PassTouches(child->gameObject());
}

void BuildFootDisplay(GameObject& display, GameController3& c, HudParts& parts) {
    AddLookArea(display);
    AddMoveStick(display);
    // The rifle shoots through the middle of the view.
    parts.crosshair = &AddLabel(display, "Crosshair", "+", {0.5f, 0.5f}, {0, 0}, {60, 60}, 40,
                                engine::TextAnchor::MiddleCenter, {1, 1, 1, 0.8f})
                           .gameObject();
    // A hit: four red ticks around the crosshair for a moment.
    GameObject& marker = AddBox(display, "HitMarker", {0.5f, 0.5f}, {0, 0}, {70, 70}, {0, 0, 0, 0});
    // Offsets from the crosshair's centre. A tick is 12 wide, so one at 22 spans 16 to 28 and
    // stays inside the marker's half width of 35.
    const Vector2 ticks[] = {{-22, 22}, {22, 22}, {-22, -22}, {22, -22}};
    for (int i = 0; i < 4; ++i)
        AddBox(marker, "Tick", {0.5f, 0.5f}, ticks[i], {12, 12}, {1, 0.2f, 0.15f, 0.95f});
    marker.AddComponent<DisableByTime>().delay = 0.35f;
    PassTouches(marker);
    marker.SetActive(false);
    parts.hitMarker = &marker;
    // The callbacks outlive this function, so they copy this handle instead of capturing the
    // parameter c.
    Ref<GameController3> controller(&c);
    // The rifle tells the level of the shot itself, whichever control fired it.
    auto fire = [controller] {
        // The player and his rifle are looked up at each press, not stored here: the player may
        // change after the display is built. With no player, or one without a Rifle, the press
        // does nothing.
        if (!controller || !controller->Player()) return;
        if (auto* rifle = controller->Player()->GetComponent<engine::Rifle>()) rifle->Fire();
    };
    auto zoom = [controller] {
        if (!controller || !controller->Player()) return;
        if (auto* rifle = controller->Player()->GetComponent<engine::Rifle>()) rifle->ToggleZoom();
    };
    // Offsets run from the bottom right corner. Fire takes 40 to 190 both ways, so Scope at 210 up
    // and Get in at 210 to the left each leave a gap of 20.
    parts.fireBtn = &AddButton(display, "FireBtn", "Fire", {1, 0}, {-40, 40}, {150, 150}, fire,
                               {0.45f, 0.08f, 0.05f, 0.75f})
                         .gameObject();
    parts.zoomBtn = &AddButton(display, "ZoomBtn", "Scope", {1, 0}, {-40, 210}, {150, 80}, zoom).gameObject();
    parts.enterCarBtn = &AddButton(display, "EnterCarBtn", "Get in", {1, 0}, {-210, 40}, {170, 80},
                                   OnController(c, &LevelController::EnterCar))
                             .gameObject();
}

void BuildCarDisplay(GameObject& display, GameController3& c, HudParts& parts) {
    AddPedals(display);
    parts.exitCarBtn = &AddButton(display, "ExitCarBtn", "Get out", {1, 1}, {-40, -270}, {170, 80},
                                  OnController(c, &LevelController::ExitCar))
                            .gameObject();
    GameObject& slow =
        AddBox(display, "SlowDown", {0.5f, 0.5f}, {0, 120}, {520, 64}, {0.5f, 0.1f, 0.05f, 0.8f});
    AddLabel(slow, "Text", "Slow down to get out", {0.5f, 0.5f}, {0, 0}, {500, 60}, 30);
    slow.SetActive(false);
    PassTouches(slow);
    // Goes straight to the controller, because HudParts has no field for this sign.
    c.slowDownGui = &slow;
    Ref<GameController3> controller(&c);
    // Get out covers 270 to 350 below the top edge, so Flip at 360 sits 10 under it. OnController
    // does not serve here: ResetUpright belongs to the car's drive controller, which is asked for
    // at each press and may be null.
    AddButton(display, "FlipBtn", "Flip", {1, 1}, {-40, -360}, {170, 70}, [controller] {
        if (controller && controller->PlayerCarController())
            controller->PlayerCarController()->ResetUpright();
    });
    AddSpeedText(display);
}

// The sight: dark outside the circle, a thin ring, and a duplex reticle (heavy posts from
// the rim, fine lines at the centre).
std::shared_ptr<engine::Texture> ScopeTexture() {
    const int n = 256;
    // Four bytes a pixel, all zero: black and fully transparent. The loop below writes only the
    // fourth, the opacity.
    std::vector<uint8_t> rgba(static_cast<size_t>(n * n * 4), 0);
    // The centre is 127.5, between two pixels, so offsets from it are 0.5, 1.5, 2.5 and so on. The
    // radius is 125.44, just inside the picture's edge.
    const float c = (n - 1) / 2.f, r = n * 0.49f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float fromCentre = std::max(std::abs(dx), std::abs(dy));
            // The smaller offset is the distance to the nearer axis. Below 0.8 only 0.5 passes,
            // which makes each fine line two pixels wide.
            const bool fine = std::min(std::abs(dx), std::abs(dy)) < 0.8f;
            // Below 3 the offsets 0.5, 1.5 and 2.5 pass, so a post is six pixels wide. It starts
            // more than 40.96 from the centre, leaving the middle to the fine lines.
            const bool post = std::min(std::abs(dx), std::abs(dy)) < 3.f && fromCentre > n * 0.16f;
            uint8_t a = 0;
            // The tests run from the rim inwards, and the first match wins: outside the circle
            // beats ring and post, and these beat the fine line. Pixel x 127, y 200 lies 0.5 and
            // 72.5 from the centre, so it is post and gets 240; at y 150 the larger offset is
            // 22.5, so it is fine line and gets 220.
            if (d > r)
                a = 255;
            else if (d > r - 3 || post)
                a = 240;
            else if (fine)
                a = 220;
            rgba[static_cast<size_t>((y * n + x) * 4 + 3)] = a;
        }
    return engine::Texture::Create(n, n, std::move(rgba));
}

void BuildScope(GameObject& canvas, HudParts& parts) {
    GameObject& scope = AddScreenPanel(canvas, "ScopeOverlay");
    const float half = 360;  // the sight fills the height of the 1280 x 720 layout
    GameObject& sight = AddBox(scope, "Sight", {0.5f, 0.5f}, {0, 0}, {2 * half, 2 * half}, {0, 0, 0, 1});
    sight.GetComponent<engine::Image>()->sprite = ScopeTexture();
    const Color dark{0, 0, 0, 1};
    // Each strip is anchored to one half of the screen, shortened by the sight's half size and
    // held at the outer edge by its pivot. On a 1280 wide canvas the left half is 640, less 360
    // leaves 280, just where the sight begins. At 720 high the top and bottom strips shrink to
    // nothing; a taller canvas gives them height.
    const struct {
        const char* name;
        Vector2 min, max, pivot, size;
    } sides[] = {{"Left", {0, 0}, {0.5f, 1}, {0, 0.5f}, {-half, 0}},
                 {"Right", {0.5f, 0}, {1, 1}, {1, 0.5f}, {-half, 0}},
                 {"Top", {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, -half}},
                 {"Bottom", {0, 0}, {1, 0.5f}, {0.5f, 0}, {0, -half}}};
    for (const auto& side : sides) {
        // Built by hand because AddBox takes a single anchor point, while these strips need two to
        // stretch with the screen.
        GameObject& o = engine::Engine::Current().CreateObject(side.name, &scope.transform());
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.anchorMin = side.min;
        rect.anchorMax = side.max;
        rect.pivot = side.pivot;
        rect.sizeDelta = side.size;
        o.AddComponent<engine::Image>().color = dark;
    }
    PassTouches(scope);
    scope.SetActive(false);
    parts.scopeOverlay = &scope;
}

void BuildKillBanner(GameObject& canvas, HudParts& parts) {
    GameObject& banner =
        AddBox(canvas, "KillBanner", {0.5f, 1}, {0, -150}, {560, 64}, {0.1f, 0.25f, 0.1f, 0.85f});
    // Empty until a kill is announced. Text and banner are returned separately, so the caller can
    // write the words before it shows the banner.
    parts.killBannerText = &AddLabel(banner, "Text", "", {0.5f, 0.5f}, {0, 0}, {540, 60}, 30,
                                     engine::TextAnchor::MiddleCenter, kGold);
    parts.killBannerText->fontStyle = engine::Font::Style::Bold;
    banner.AddComponent<DisableByTime>().delay = 2.5f;
    PassTouches(banner);
    banner.SetActive(false);
    parts.killBanner = &banner;
}

void BuildTopBar(GameObject& canvas, GameController3& c, Stats& stats, HudParts& parts) {
    GameObject& bar = AddBox(canvas, "TopBar", {0, 1}, {20, -20}, {300, 96}, kPanel);
    // A coin before the money, so the figure reads as money and the one below as points.
    GameObject& coin = engine::Engine::Current().CreateObject("Coin", &bar.transform());
    // The coin covers 14 to 50 from the bar's left edge, which is why the money text starts at 60.
    coin.AddComponent<engine::RectTransform>().Place({0, 1}, {14, -10}, {36, 36});
    auto& disc = coin.AddComponent<engine::RawImage>();
    // One white pixel is enough: the colour comes from disc.color and the round shape from the
    // circular flag.
    disc.texture = engine::Texture::Create(1, 1, {255, 255, 255, 255});
    disc.color = kGold;
    disc.circular = true;
    disc.raycastTarget = false;
    AddLabel(coin, "Mark", "$", {0.5f, 0.5f}, {0, 0}, {36, 36}, 24, engine::TextAnchor::MiddleCenter,
             {0.45f, 0.3f, 0.05f, 1})
        .fontStyle = engine::Font::Style::Bold;
    auto& money = AddLabel(bar, "MoneyText", "0", {0, 1}, {60, -6}, {234, 44}, 32,
                           engine::TextAnchor::MiddleLeft, kGold);
    money.fontStyle = engine::Font::Style::Bold;
    // The prefix is read here, so it must be set in stats before the display is built if the
    // opening text is to show it.
    auto& score = AddLabel(bar, "ScoreText", stats.prefix + "0", {0, 1}, {14, -50}, {280, 40}, 26,
                           engine::TextAnchor::MiddleLeft);
    parts.moneyTextFoot = &money.gameObject();
    parts.scoreText = &score.gameObject();
    stats.scoreScreenTxt = &score.gameObject();
    // The wallet must already be on the controller's object, otherwise the money text is not
    // linked to it. BuildHuntLevel later copies this same link to its PlayerMoney.
    if (auto* wallet = c.GetComponent<PlayerMoney2>()) wallet->moneyTxt = &money;
}

// The statistics as a table: a heading over each column, one row per species, the total in
// a row of its own under a rule. Sized to sit between the game over's title and its buttons.
StatisticsParts BuildStatistics(GameObject& canvas, Stats& stats, const std::vector<Animal>& species,
                                const std::function<int(Animal)>& points) {
    StatisticsParts parts;
    const float rowHeight = 28, top = 96, width = 600;
    const float rows = static_cast<float>(species.size());
    // 96 for title and headings, 28 for each species and 58 for the total: five species give 294,
    // eleven give 462.
    const float height = top + rowHeight * rows + 58;
    GameObject& panel =
        AddBox(canvas, "StatisticPanel", {0.5f, 0.5f}, {0, -5}, {width, height}, {0.05f, 0.06f, 0.05f, 1});
    AddLabel(panel, "Title", "Hunt statistics", {0, 1}, {24, -8}, {400, 44}, 30,
             engine::TextAnchor::MiddleLeft)
        .fontStyle = engine::Font::Style::Bold;
    // The columns: where each sits, how wide, and which way its figures line up.
    const struct {
        const char* heading;
        float x, w;
        engine::TextAnchor align;
    } col[] = {{"Animal", 24, 250, engine::TextAnchor::MiddleLeft},
               {"Kills", 300, 110, engine::TextAnchor::MiddleRight},
               {"Points", 440, 136, engine::TextAnchor::MiddleRight}};
    const Color head{0.8f, 0.8f, 0.7f, 1};
    for (const auto& c : col)
        AddLabel(panel, std::string("Head") + c.heading, c.heading, {0, 1}, {c.x, -62}, {c.w, 28}, 22,
                 c.align, head)
            .fontStyle = engine::Font::Style::Bold;
    // The headings end 90 below the top, so the rule lies directly under them and the first row
    // follows at 96.
    AddBox(panel, "HeadRule", {0, 1}, {24, -top + 6}, {width - 48, 2}, head);
    for (size_t i = 0; i < species.size(); ++i) {
        const Animal a = species[i];
        // Heights count downwards from the panel's top as negative numbers: the third row, i = 2,
        // is at -96 - 56 = -152.
        const float y = -top - rowHeight * static_cast<float>(i);
        std::string name(AnimalName(a));
        // Relies on names that begin with a lower case letter from a to z: 'r' is 114, less 97
        // plus 65 gives 82, 'R'. An empty name has no first letter to change.
        if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
        AddLabel(panel, std::string(AnimalName(a)), name, {0, 1}, {col[0].x, y}, {col[0].w, rowHeight}, 22,
                 col[0].align);
        AnimalClass row;
        row.animalType = a;
        // An empty points function is allowed and gives each species a score of 1.
        row.animalScore = points ? points(a) : 1;
        row.animalKillCountTxt =
            &AddLabel(panel, "Kills", "0", {0, 1}, {col[1].x, y}, {col[1].w, rowHeight}, 22, col[1].align)
                 .gameObject();
        row.animalScoreSumTxt =
            &AddLabel(panel, "Points", "0", {0, 1}, {col[2].x, y}, {col[2].w, rowHeight}, 22, col[2].align)
                 .gameObject();
        // Rows are appended as finished copies, in the order of species. Building a second table
        // for the same stats would add them again.
        stats.animalEntity.push_back(row);
    }
    // With five species this is -96 - 140 - 12 = -248. The total's text then runs from 252 to 288
    // below the top, 6 short of the panel's end at 294.
    const float totalY = -top - rowHeight * rows - 12;
    AddBox(panel, "TotalRule", {0, 1}, {24, totalY + 4}, {width - 48, 2}, head);
    AddLabel(panel, "TotalLabel", "Total", {0, 1}, {col[0].x, totalY - 4}, {col[0].w, 36}, 26, col[0].align,
             kGold)
        .fontStyle = engine::Font::Style::Bold;
    auto& total = AddLabel(panel, "Total", "0", {0, 1}, {col[2].x, totalY - 4}, {col[2].w, 36}, 26,
                           col[2].align, kGold);
    total.fontStyle = engine::Font::Style::Bold;
    stats.scoreTableTxt = &total.gameObject();
    parts.panel = &panel;
    parts.backBtn = &AddButton(panel, "BackStatsBtn", "Back", {1, 1}, {-12, -10}, {120, 48},
                               [panelRef = Ref<GameObject>(&panel)] {
                                   if (panelRef) panelRef->SetActive(false);
                               })
                         .gameObject();
    panel.SetActive(false);
    return parts;
}

void BuildGameOver(GameObject& canvas, const std::string& retryScene, HudParts& parts) {
    parts.gameOverGui = &BuildGameOverScreen(canvas, retryScene);
}

void BuildPause(engine::Scene& scene, GameObject& canvas, const std::string& retryScene, HudParts& parts) {
    // Of what BuildLevelMenus returns, only the pause panel is kept; the statistics button is
    // added to it later.
    parts.pausePanel = BuildLevelMenus(scene, canvas, retryScene, LeaveToMenu(retryScene)).menuPause;
}

}  // namespace

std::function<void()> OnController(LevelController& c, void (LevelController::*fn)()) {
    Ref<LevelController> ref(&c);
    // The member is called through the live object, so a virtual function still reaches the
    // derived controller's own version.
    return [ref, fn] {
        if (ref) (ref.get()->*fn)();
    };
}

GameObject& BuildGameOverScreen(GameObject& canvas, const std::string& retryScene) {
    GameObject& screen = AddScreenPanel(canvas, "GameOverGui", {0.15f, 0.02f, 0.02f, 0.55f});
    AddLabel(screen, "Title", "An animal got you", {0.5f, 1}, {0, -60}, {800, 70}, 48).fontStyle =
        engine::Font::Style::Bold;
    // Captures the scene name by value, since the reference passed in need not last until the
    // button is pressed.
    auto reload = [retryScene] { engine::Engine::Current().LoadScene(retryScene); };
    // The two buttons are 260 wide and centred 150 either side of the middle, which leaves 40
    // between them.
    AddButton(screen, "RetryBtn", "Hunt again", {0.5f, 0}, {-150, 40}, {260, 80}, reload);
    AddButton(screen, "MenuBtn", "Menu", {0.5f, 0}, {150, 40}, {260, 80}, LeaveToMenu(retryScene));
    screen.SetActive(false);
    return screen;
}

StatisticsParts AddStatisticsPanel(GameObject& canvas, Stats& stats, const std::vector<Animal>& species,
                                   const std::function<int(Animal)>& pointsFor, GameObject* pausePanel,
                                   std::vector<Ref<GameObject>> displays) {
    StatisticsParts parts = BuildStatistics(canvas, stats, species, pointsFor);
    // The hunt's statistics, under the pause menu's other buttons.
    if (pausePanel)
        AddButton(*pausePanel, "StatsBtn", "Statistics", {0.5f, 0.5f}, {0, -245}, {320, 84},
                  [panel = parts.panel, back = parts.backBtn] {
                      // The back button is switched on as well, so the table can be closed again
                      // even if that button had been hidden on its own.
                      if (back) back->SetActive(true);
                      if (panel) panel->SetActive(true);
                  });
    // The statistics panel shows over the game-over screen and the pause menu, with the
    // playing displays switched off beneath it.
    parts.panel->transform().SetSiblingIndex(canvas.transform().childCount());
    // Sits on the panel itself, so it takes part whichever button or code shows the table.
    parts.panel->AddComponent<CoverDisplays>().displays = std::move(displays);
    return parts;
}

HudParts BuildHuntHud(engine::Scene& scene, GameController3& c, Stats& stats,
                      const std::vector<Animal>& species, const std::string& retryScene,
                      const std::function<int(Animal)>& points) {
    HudParts parts;
    GameObject& canvas = AddCanvas(scene, "HUD");
    parts.canvas = &canvas;
    BuildScope(canvas, parts);  // under the displays: the Fire and Scope buttons stay on top
    parts.messages = &AddScreenPanel(canvas, "Messages");
    GameObject& foot = AddScreenPanel(canvas, "FpsGui");
    GameObject& drive = AddScreenPanel(canvas, "CarGui");
    parts.fpsGui = &foot;
    parts.carGui = &drive;
    BuildFootDisplay(foot, c, parts);
    BuildCarDisplay(drive, c, parts);
    BuildTopBar(canvas, c, stats, parts);
    BuildKillBanner(canvas, parts);
    BuildGameOver(canvas, retryScene, parts);
    BuildPause(scene, canvas, retryScene, parts);
    // Needs parts.pausePanel from BuildPause above; were it still null, the table would be built
    // without a button to open it.
    StatisticsParts table = AddStatisticsPanel(canvas, stats, species, points, parts.pausePanel.get(),
                                               {parts.fpsGui, parts.carGui});
    parts.statisticPanel = table.panel;
    parts.backStatsBtn = table.backBtn;
    GameObject& claw = engine::Instantiate(markers::ClawOverlay());
    // False keeps the overlay's local placement, so it is laid out against the canvas instead of
    // holding its former world position.
    claw.transform().SetParent(&canvas.transform(), false);

    // The controller gets what it switches itself. The scope overlay, crosshair, hit marker and
    // kill banner are not among these; the caller must take them from the returned HudParts.
    c.playerFpsGui = parts.fpsGui;
    c.playerCarGui = parts.carGui;
    c.enterCarBtn = parts.enterCarBtn;
    c.exitCarBtn = parts.exitCarBtn;
    c.damagedGui = &claw;
    c.gameOverGui = parts.gameOverGui;
    c.statisticPanel = parts.statisticPanel;
    c.backStatsBtn = parts.backStatsBtn;
    c.messagesGUI = parts.messages;
    c.floatingMessages = markers::FloatingMessage();
    return parts;
}

}  // namespace content
