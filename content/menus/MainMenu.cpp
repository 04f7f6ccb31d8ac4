/*
 * Builds the main menu scene: the start screen, the tutorial welcome, the exit question, the
 * settings and the loading bar, all on one canvas. BuildMenu creates the controller, loader and
 * utility components first and gathers them in a MenuRefs, which the panel builders copy into
 * their button handlers. A click then usually tells the controller what was pressed and asks the
 * loader for the next scene. The chosen hunting ground travels to the preview through the
 * preference store, not through a call.
 */
#include <memory>
#include <string>
#include <vector>

#include "content/common/Ui.h"
#include "content/menus/MenuKit.h"
#include "content/menus/MenuScenes.h"
#include "content/menus/Music.h"
#include "content/menus/SettingsPanel.h"
#include "menus/MainMenuController.h"
#include "menus/SceneLoader.h"
#include "menus/SettingsMenu.h"
#include "menus/Utils.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"
#include "services/SocialInstance.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// Handlers capture this struct by value, so what they need must be set before the panels are
// built. The settings panel is the exception, as it is built after them.
struct MenuRefs {
    Ref<MainMenuController> menu;
    Ref<SceneLoader> loader;
    Ref<Utils> utils;
    // A shared slot instead of a plain reference: each handler's copy points at the same slot, so
    // filling it at the end of BuildMenu reaches handlers made earlier. A plain Ref would have
    // been copied while still empty.
    std::shared_ptr<Ref<SettingsMenu>> settings =
        std::make_shared<Ref<SettingsMenu>>();  // built last, on top
};

// The hunting grounds; the preview reads the choice from "playerLevel".
void BuildLevelChoice(GameObject& gui) {
    AddLabel(gui, "GroundLbl", "Hunting ground", {0, 1}, {160, -335}, {420, 40}, 26,
             engine::TextAnchor::MiddleLeft, {0.85f, 0.85f, 0.75f, 1});
    // The position in these lists is the number that gets stored: 0 for Forest, 1 for Savanna, 2
    // for Reserve. Reordering them would change the meaning of choices already saved.
    const char* names[] = {"ForestBtn", "SavannaBtn", "ClassicBtn"};
    const char* captions[] = {"Forest", "Savanna", "Reserve"};
    std::vector<Ref<engine::Image>> looks;
    // The buttons start at 160, 310 and 460; at 140 wide that leaves 10 between them.
    for (int i = 0; i < 3; ++i)
        looks.emplace_back(AddButton(gui, names[i], captions[i], {0, 1}, {160 + 150.0f * i, -385}, {140, 70})
                               .GetComponent<engine::Image>());
    // Captures a copy of `looks`, so it has to be made after the loop above has filled the list.
    auto show = [looks](int level) {
        for (size_t i = 0; i < looks.size(); ++i)
            if (looks[i])
                looks[i]->color = int(i) == level ? kMenuAccent * engine::Color{1, 1, 1, 0.9f} : kMenuButton;
    };
    auto choose = [show](int level) {
        // Without a store the highlight still moves, but the choice is not kept.
        if (auto* store = Prefs::Store()) store->SetInt(PrefKeys::PlayerLevel, level);
        show(level);
    };
    // The handlers are attached in a second pass because `choose` needs the complete list of
    // buttons, to dim the other two when one is picked.
    for (int i = 0; i < 3; ++i)
        if (auto* look = looks[size_t(i)].get())
            look->gameObject().GetComponent<engine::Button>()->onClick.AddListener(
                [choose, i] { choose(i); });
    // Shows the saved choice on entry without writing it back. With nothing saved, or no store,
    // Forest is lit; a stored number outside 0 to 2 would light none.
    auto* store = Prefs::Store();
    show(store ? store->GetInt(PrefKeys::PlayerLevel, 0) : 0);
}

GameObject& BuildNormalGui(GameObject& canvas, const MenuRefs& r) {
    GameObject& gui = AddScreenPanel(canvas, "NormalGui");
    auto& hunt = AddButton(gui, "StartBtn", "Hunt", {0, 1}, {160, -190}, {420, 120}, {}, kMenuButton);
    // The controller hears of the press before the load is requested. The scene is "preview"
    // whichever ground is chosen, since the preview reads the stored choice itself.
    hunt.onClick.AddListener([r] {
        if (r.menu) r.menu->OnStartBtn();
        if (r.loader) r.loader->LoadScene("preview");
    });
    BuildLevelChoice(gui);
    auto& race = AddButton(gui, "RaceBtn", "Race", {0, 1}, {160, -480}, {420, 78}, {}, kMenuButton);
    race.onClick.AddListener([r] {
        if (r.loader) r.loader->LoadScene("race_forest");
    });

    // The right-hand column steps down by 92 with buttons 78 high, leaving gaps of 14. Exit, four
    // steps down, ends up at -558.
    const float x = -160, step = 92;
    auto& garage = AddButton(gui, "GarageBtn", "Garage", {1, 1}, {x, -190}, {320, 78}, {}, kMenuButton);
    // Asking the engine first keeps the button from requesting a scene that is not registered. In
    // that case it stays visible but cannot be pressed, so the column keeps its layout.
    if (engine::Engine::Current().HasScene("garage")) {
        garage.onClick.AddListener([r] {
            if (r.menu) r.menu->OnGarageBtn();
            if (r.loader) r.loader->LoadScene("garage");
        });
    } else {
        garage.interactable = false;  // the garage is not in this build yet
    }
    // The older single-screen garage sells from the same stored entries.
    if (engine::Engine::Current().HasScene("garage_classic"))
        AddButton(
            gui, "ClassicGarageBtn", "Classic", {1, 1}, {x - 335, -190}, {160, 78},
            [r] {
                if (r.loader) r.loader->LoadScene("garage_classic");
            },
            kMenuButton);
    AddButton(
        gui, "SettingsBtn", "Settings", {1, 1}, {x, -190 - step}, {320, 78},
        [r] {
            // The first star opens the shared slot and the second reaches the panel. The slot is
            // read at the click, not when the button is made, and by then it has been filled.
            if (*r.settings) (*r.settings)->Open();
        },
        kMenuButton);
    AddButton(
        gui, "LeaderboardBtn", "Leaderboard", {1, 1}, {x, -190 - 2 * step}, {320, 78},
        [r] {
            if (r.utils) r.utils->OpenLeadBoard();
        },
        kMenuButton);
    AddButton(
        gui, "RateBtn", "Rate the game", {1, 1}, {x, -190 - 3 * step}, {320, 78},
        [r] {
            if (r.menu) r.menu->OnBtnRate();
        },
        kMenuButton);
    AddButton(
        gui, "ExitBtn", "Exit", {1, 1}, {x, -190 - 4 * step}, {320, 78},
        [r] {
            if (r.menu) r.menu->OnExitBtn();
        },
        kMenuButton);
    return gui;
}

GameObject& BuildTutorialGui(GameObject& canvas, const MenuRefs& r) {
    GameObject& gui = AddBox(canvas, "TutorialGui", {0.5f, 0.5f}, {0, -40}, {860, 420}, kMenuPanel);
    AddLabel(gui, "Title", "Welcome, hunter", {0.5f, 1}, {0, -50}, {800, 70}, 52).fontStyle =
        engine::Font::Style::Bold;
    AddLabel(gui, "Text",
             "Your first hunt is a guided one: drive to the mark, stalk on foot, take one animal and "
             "bring it in.",
             {0.5f, 0.5f}, {0, 20}, {760, 130}, 30);
    auto& start = AddButton(gui, "TutorialBtn", "Start the tutorial", {0.5f, 0}, {-150, 50}, {380, 90}, {},
                            kMenuButton);
    // Shows the loading label through the controller, then goes straight to the tutorial scene
    // without the preview.
    start.onClick.AddListener([r] {
        if (r.menu) r.menu->LoadingLbl();
        if (r.loader) r.loader->LoadScene("hunt_tutorial");
    });
    AddButton(
        gui, "SkipBtn", "Skip", {0.5f, 0}, {170, 50}, {200, 90},
        [r] {
            if (r.menu) r.menu->OnBtnSkipTutorial();
        },
        kMenuButton);
    return gui;
}

// The full-screen dim panel is the parent of the box, so hiding it removes the whole question at
// once.
GameObject& BuildExitPanel(GameObject& canvas, const MenuRefs& r) {
    GameObject& panel = AddScreenPanel(canvas, "ExitPanel", {0, 0, 0, 0.6f});
    GameObject& box = AddBox(panel, "Box", {0.5f, 0.5f}, {0, 0}, {640, 300}, kMenuPanel);
    AddLabel(box, "Question", "Leave the game?", {0.5f, 1}, {0, -70}, {600, 70}, 44);
    AddButton(box, "ExitOkBtn", "Quit", {0.5f, 0}, {-140, 50}, {240, 84},
              [r] {
                  if (r.menu) r.menu->OnBtnExitOk();
              },
              {0.45f, 0.1f, 0.06f, 0.95f});
    // Stay needs nothing from the controller: it hides the panel through this reference, and the
    // panel can be shown again later.
    Ref<GameObject> self(&panel);
    AddButton(
        box, "StayBtn", "Stay", {0.5f, 0}, {140, 50}, {240, 84},
        [self] {
            if (self) self->SetActive(false);
        },
        kMenuButton);
    // Starts hidden and is handed to the controller, whose OnExitBtn the start screen's Exit
    // button calls.
    panel.SetActive(false);
    return panel;
}

}  // namespace

// Builds in a fixed order: components, then the MenuRefs that point at them, then the panels whose
// handlers copy those references. On the canvas, later pieces lie over earlier ones, so the exit
// question covers the start screen and the settings cover everything before them.
void BuildMenu(engine::Scene& scene) {
    AddMenuCamera(scene);
    GameObject& logic = scene.CreateObject("MainMenu");
    auto& menu = logic.AddComponent<MainMenuController>();
    auto& loader = logic.AddComponent<SceneLoader>();
    auto& utils = logic.AddComponent<Utils>();
    menu.sceneLoader = &loader;
    scene.CreateObject("SocialInstance").AddComponent<SocialInstance>();
    // The three pointers fill the first members; `settings` is left to its default, a new and
    // still empty slot.
    const MenuRefs refs{&menu, &loader, &utils};

    GameObject& canvas = AddCanvas(scene, "MenuCanvas");
    AddLabel(canvas, "Title", "RIDGEBACK", {0.5f, 1}, {0, -70}, {900, 100}, 84,
             engine::TextAnchor::MiddleCenter, kMenuAccent)
        .fontStyle = engine::Font::Style::Bold;
    menu.normalGui = &BuildNormalGui(canvas, refs);
    menu.tutorialGui = &BuildTutorialGui(canvas, refs);
    LoadingParts loading = AddLoadingBar(canvas, "Loading ...");
    // The loader gets the part of the bar that fills up, while the controller gets the whole bar
    // and its label, to switch them on when loading starts.
    loader.loadingBar = loading.fill;
    // The loading parts are made visible, so both are switched off until a scene is being loaded.
    loading.label->SetActive(false);
    loading.bar->SetActive(false);
    menu.loadingLbl = loading.label;
    menu.loadingBar = loading.bar;
    menu.exitPanel = &BuildExitPanel(canvas, refs);
    *refs.settings = &BuildSettingsPanel(canvas);
    menu.bundleIdentifier = "com.ridgeback.hunting";
    AddMusicPlayer(scene, {"camp"});
}

}  // namespace content
